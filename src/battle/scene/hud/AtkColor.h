#pragma once

#include "battle/core/model/Codes.h"
#include "platform/base/Geometry.h"

namespace velmora {

/// The colours of the elements.
struct AtkColor {
    static constexpr Color physicalColor = Color::white(), fireColor = Color::fromRgb(0xff1b15),
                           iceColor = Color::fromRgb(0x00f7ff), thunderColor = Color::fromRgb(0x2150ff),
                           chaosColor = Color::fromRgb(0x9b39ff), holyColor = Color::fromRgb(0xfff10d);

    /// Heroes' names are white whatever their element.
    static constexpr Color getAtkTypeColor(AtkType) { return Color::white(); }
};

}  // namespace velmora
