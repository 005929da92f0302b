/*
 * Parses skeleton markup and reads typed values from its attributes: words, numbers, pairs,
 * colours and pictures. Malformed values throw `FormatError` with the offending text or attribute,
 * so that callers can use the results without checking them again.
 */
#include "platform/skeleton/format/Markup.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/graphics/Image.h"

namespace velmora::markup {
namespace {

/// An inline drawing's view box lies around the slot's origin, with y growing downwards as in any SVG.
PlacedImage drawing(pugi::xml_node svg, std::string_view fileName) {
    const std::vector<std::string> box = words(required(svg, "viewBox"));
    if (box.size() != 4) throw FormatError("a viewBox has four numbers");
    // Flips y to grow upwards: "-50 -80 100 120" gives left -50 and top 80, so the area runs from
    // (-50, -40) to (50, 80).
    const float left = number(box[0]), top = -number(box[1]);
    std::ostringstream text;
    svg.print(text, "", pugi::format_raw);
    return {Image::fromBytes(std::string(fileName), text.view()),
            {{left, top - number(box[3])}, {left + number(box[2]), top}}};
}

}  // namespace

std::unique_ptr<pugi::xml_document> parse(std::string_view text, std::string_view rootName) {
    // Nodes are handles into the document, so the caller must keep it for as long as it uses them.
    auto document = std::make_unique<pugi::xml_document>();
    if (const auto result = document->load_buffer(text.data(), text.size()); !result)
        throw FormatError(fmt::format("{} at byte {}", result.description(), result.offset));
    if (document->document_element().name() != rootName) throw FormatError(fmt::format("<{}> is missing", rootName));
    return document;
}

std::vector<std::string> words(std::string_view text) {
    return text::withoutEmpty(text::split(text, ' '));
}

float number(std::string_view text) {
    const auto value = tryParseFloat(text);
    // Infinity and NaN are refused too, so later arithmetic starts from finite values.
    if (!value || !std::isfinite(*value)) throw FormatError(fmt::format("\"{}\" is not a number", text));
    return *value;
}

Color color(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    const char* const end = text.data() + text.size();
    unsigned value = 0;
    // The length test comes first, so that empty text is never indexed, and the digits must reach
    // the end.
    if (!(hasAlpha || text.size() == 7) || text[0] != '#' || std::from_chars(&text[1], end, value, 16).ptr != end)
        throw FormatError(fmt::format("\"{}\" is not a colour", text));
    // "#ff324680" splits into the colour 0xff3246 and an alpha of 128 / 255, about 0.5.
    return hasAlpha ? Color::fromRgb(value >> 8, float(value & 0xff) / 255) : Color::fromRgb(value);
}

std::string required(pugi::xml_node element, const char* attribute) {
    // A missing attribute reads as empty text, so both cases throw below.
    std::string value = element.attribute(attribute).value();
    if (value.empty()) throw FormatError(fmt::format("<{}> lacks its {}", element.name(), attribute));
    return value;
}

float number(pugi::xml_node element, const char* attribute, float fallback) {
    // The fallback covers a missing attribute only; a malformed one throws.
    return element.attribute(attribute) ? number(element.attribute(attribute).value()) : fallback;
}

Vec2 pair(pugi::xml_node element, const char* attribute, Vec2 fallback) {
    const std::vector<std::string> numbers = words(element.attribute(attribute).value());
    if (numbers.size() > 2) throw FormatError(fmt::format("{} has more than two numbers", attribute));
    // One number serves for both axes, as it is front and back at once: "2" gives (2, 2).
    return numbers.empty() ? fallback : Vec2{number(numbers.front()), number(numbers.back())};
}

PlacedImage art(pugi::xml_node element, std::string_view fileName) {
    // An inline drawing wins over a `picture`, and its place comes from the view box, so `at` and
    // `size` do not count for it.
    if (const pugi::xml_node svg = element.child("svg")) return drawing(svg, fileName);
    const auto image = element.attribute("picture") ? Image::load(required(element, "picture")) : nullptr;
    // Without a picture of its own the attachment depends on a part atlas, or else
    // `Skeleton::setSkin` leaves it out.
    if (!image) return {};
    return {image, Rect::around(pair(element, "at", {}), pair(element, "size", image->size()))};
}

}  // namespace velmora::markup
