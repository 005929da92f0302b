#pragma once

#include <pugixml.hpp>

#include "platform/base/Errors.h"
#include "platform/skeleton/SkeletonData.h"

// The values that skeleton and atlas files are made of. Only source files include this; all of it throws `FormatError`.
namespace velmora::markup {

std::unique_ptr<pugi::xml_document> parse(std::string_view text, std::string_view rootName);

std::vector<std::string> words(std::string_view text);
float number(std::string_view text);
/// "#rrggbb" or "#rrggbbaa".
Color color(std::string_view text);

std::string required(pugi::xml_node element, const char* attribute);
float number(pugi::xml_node element, const char* attribute, float fallback);
/// Two numbers, or one for both.
Vec2 pair(pugi::xml_node element, const char* attribute, Vec2 fallback);

/// The element's `picture` or its `svg` child; without an image when it has neither.
PlacedImage art(pugi::xml_node element, std::string_view fileName);

/// Runs `read`, and puts `name` in front of its error.
template <class Read>
auto blaming(std::string_view name, Read&& read) {
    try {
        return read();
    } catch (const Error& error) {
        throw FormatError('"' + std::string(name) + "\": " + error.what());
    }
}

}  // namespace velmora::markup
