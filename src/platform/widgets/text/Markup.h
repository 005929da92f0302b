#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"

namespace velmora {

/// A text with its tags taken out and turned into a style for each character.
struct MarkedText {
    static constexpr int kNone = -1;
    /// Players write markup too, so sizes have a bound.
    static constexpr int kLargestSize = 200;

    struct Style {
        std::optional<Color> color;
        bool bold = false, underlined = false;
        /// Of the glyphs; 0 for the label's own.
        int size = 0;
        /// Of the line. Unlike `size` it outlasts "[/size]".
        int lineSize = 0;
        /// An index into `links`.
        int link = kNone;
    };
    struct InlinePicture {
        std::string name;
        /// 0 for the label's font size.
        int width = 0;
    };
    struct Character {
        char32_t code;
        Style style;
        /// An index into `pictures` when this stands for a picture.
        int picture = kNone;
    };

    /// Reads [rrggbb], [rrggbbaa], [-], [b], [u], [url=link], [size=N], their closing tags, and [pic=name width]. A tag
    /// left open lasts to the end, a closing tag too many is dropped, and other brackets are ordinary text.
    static MarkedText parse(std::string_view text);
    /// Every character stands for itself.
    static MarkedText literal(std::string_view text);

    /// What a reader sees, less the pictures.
    std::string plain() const;

    std::vector<Character> characters;
    std::vector<std::string> links;
    std::vector<InlinePicture> pictures;
};

}  // namespace velmora
