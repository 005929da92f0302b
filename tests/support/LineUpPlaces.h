#pragma once

#include "platform/base/Geometry.h"

namespace velmora {

/// Where the line-up's controls stand on the screen, in design units.
namespace lineup {

/// The first card of the list of units to choose from.
inline constexpr Vec2 kFirstCard{-256, 164};
inline constexpr Vec2 kStart{475, -257};
inline constexpr Vec2 kAddFriend{319, -245};

/// The places of the bottom row, the leader's first.
constexpr Vec2 place(int index) {
    return {-280 + 120 * float(index), -246};
}

}  // namespace lineup
}  // namespace velmora
