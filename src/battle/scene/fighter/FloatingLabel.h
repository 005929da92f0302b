#pragma once

#include <string>

#include "platform/base/Geometry.h"

namespace velmora {

struct FloatingText;

/// The words and the look of a text that springs up over a fighter.
struct FloatingLabel {
    enum class Kind { Number, Critical, Remark };

    /// Throws `KeyError` for a buff without a row.
    static FloatingLabel of(const FloatingText& text);

    std::string text;
    Kind kind = Kind::Remark;
    Color color;
    /// A dark colour needs a light edge.
    bool hasLightOutline = false;
    /// 0 for the usual size.
    int fontSize = 0;
    /// Raises it above texts of a lower one.
    int layer = 0;
};

}  // namespace velmora
