#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/graphics/Image.h"

namespace pugi {
class xml_node;
}

namespace velmora {

/// The attributes of an element of an SVG file or of the catalogue. A value in the wrong form throws `FormatError`.
class ArtAttributes {
public:
    explicit ArtAttributes(pugi::xml_node element);

    /// Takes over the attributes of `defaults` that this element does not give.
    void inherit(const ArtAttributes& defaults);

    /// Empty when it is not given.
    std::string text(const std::string& name) const;
    float number(const std::string& name, float fallback) const;
    std::optional<Vec2> pair(const std::string& name) const;
    /// From "x y width height".
    std::optional<Rect> rect(const std::string& name) const;
    /// From "left top right bottom".
    std::optional<Borders> borders(const std::string& name) const;
    /// From "#rgb" or "#rrggbb", with the element's "opacity".
    Color color(const std::string& name, Color fallback = {}) const;

private:
    /// None, or exactly `count`.
    std::vector<float> numbers(const std::string& name, std::size_t count) const;

    std::map<std::string, std::string> values_;
};

}  // namespace velmora
