/*
 * Copies an element's attributes into a map of strings and parses them only when they are asked
 * for, so a malformed value throws at its reader and not on construction. The numeric readers
 * share one parser that gives either nothing or exactly the count asked for, so they can index the
 * result once it is known not to be empty.
 */
#include "platform/engine/graphics/art/ArtAttributes.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <charconv>

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace velmora {

ArtAttributes::ArtAttributes(pugi::xml_node element) {
    for (pugi::xml_attribute attribute : element.attributes())
        values_.emplace(attribute.name(), attribute.value());
}

void ArtAttributes::inherit(const ArtAttributes& defaults) {
    // Insertion leaves existing keys alone, so an attribute given as empty still keeps the default
    // out.
    values_.insert(defaults.values_.begin(), defaults.values_.end());
}

std::string ArtAttributes::text(const std::string& name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::string() : found->second;
}

float ArtAttributes::number(const std::string& name, float fallback) const {
    const auto n = numbers(name, 1);
    return n.empty() ? fallback : n[0];
}

std::optional<Vec2> ArtAttributes::pair(const std::string& name) const {
    const auto n = numbers(name, 2);
    return n.empty() ? std::nullopt : std::optional(Vec2{n[0], n[1]});
}

std::optional<Rect> ArtAttributes::rect(const std::string& name) const {
    const auto n = numbers(name, 4);
    if (n.empty()) return std::nullopt;
    if (n[2] <= 0 || n[3] <= 0) throw FormatError(fmt::format("{} has no area", name));
    // "10 20 30 40" spans (10, 20) to (40, 60).
    return Rect{{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}};
}

std::optional<Borders> ArtAttributes::borders(const std::string& name) const {
    const auto n = numbers(name, 4);
    return n.empty() ? std::nullopt : std::optional(Borders{n[0], n[1], n[2], n[3]});
}

Color ArtAttributes::color(const std::string& name, Color fallback) const {
    // Read before the colour, so a malformed opacity throws even when no colour is given.
    const float opacity = number("opacity", 1);
    std::string digits = text::trim(text(name), "#");
    if (digits.empty()) return fallback.withAlpha(opacity);
    // "f80" becomes "ff8800".
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};

    unsigned rgb = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no hex digit, so it must have reached the end.
    if (digits.size() != 6 || std::from_chars(digits.data(), end, rgb, 16).ptr != end)
        throw FormatError(fmt::format("{}=\"{}\" is no colour", name, text(name)));
    return Color::fromRgb(rgb, opacity);
}

std::vector<float> ArtAttributes::numbers(const std::string& name, std::size_t count) const {
    const auto words = text::withoutEmpty(text::splitAny(text::replaceAll(text(name), "px", ""), " ,"));
    std::vector<float> values;
    for (const std::string& word : words) {
        const std::optional<float> value = tryParseFloat(word);
        // The count is checked at each word, so a blank value passes as not given.
        if (!value || !std::isfinite(*value) || words.size() != count)
            throw FormatError(fmt::format("{}=\"{}\" should be {} number(s)", name, text(name), count));
        values.push_back(*value);
    }
    return values;
}

}  // namespace velmora
