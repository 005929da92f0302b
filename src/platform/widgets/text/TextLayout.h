#pragma once

#include <limits>
#include <vector>

#include "platform/widgets/text/Markup.h"

namespace velmora {

struct Glyph;

/// A text broken into lines. Its origin is the top left corner of the first line, so every y is negative.
struct TextLayout {
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    struct Options {
        int fontSize = 20;
        /// Below 1 to shrink everything, the sizes in tags included.
        float scale = 1;
        bool bold = false;
        /// Added between characters and between lines.
        Vec2 spacing;
        /// Lines wrap at this width.
        float width = kUnbounded;

        bool operator==(const Options&) const = default;
    };
    struct Cell {
        /// The index of its character in the text.
        std::size_t character;
        /// Null for a picture.
        const Glyph* glyph;
        /// On the baseline.
        Vec2 pen;
        float advance;
    };
    struct Line {
        std::vector<Cell> cells;
        /// Without the blanks at which it wrapped.
        float width = 0;
        float top = 0, bottom = 0;
    };

    /// Latin text wraps between words; Chinese between any two characters, but never so that a line starts with closing
    /// punctuation. There is always at least one line.
    static TextLayout of(const MarkedText& text, const Options& options);

    Vec2 size() const;
    /// Drops the lines that do not fit, but never the first.
    void keepLines(float height, int maxLines);

    std::vector<Line> lines;
    /// A word was wider than a whole line and had to be cut.
    bool splitsWord = false;
};

}  // namespace velmora
