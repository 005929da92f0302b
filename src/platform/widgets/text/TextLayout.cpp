/*
 * Breaks marked-up text greedily into lines of positioned glyph and picture cells. `of` hands the
 * text to a `Typesetter`, whose `run` calls `setLine` until no line follows. A line reaches
 * `addLine` directly at a newline or at the end of the text, and through `wrap` when a cell
 * overflows. Between lines, `next` carries the reading position and `top_` the height, which falls
 * with each break. `size` and `keepLines` work on the finished lines alone.
 */
#include "platform/widgets/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/engine/graphics/Font.h"

namespace velmora {
namespace {

constexpr char32_t kFirstWideCharacter = 0x2E80;
constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》」』】’”…％,.;:?!)]%";
constexpr std::u32string_view kNeverLast = U"（《「『【‘“([";

bool isBlank(char32_t code) {
    return code == ' ' || code == '\t' || code == U'\u3000';
}

bool isInvisible(char32_t code) {
    constexpr char32_t kPictogramSelector = 0xFE0F;
    return (code < ' ' && code != '\t') || code == kPictogramSelector;
}

// The order of the tests matters. Blanks stay on the line they follow, and a blank allows a break
// whatever comes after it, even a closing mark; the punctuation sets decide only where no blank is
// involved.
bool mayBreakBetween(char32_t before, char32_t next) {
    if (isBlank(next)) return false;
    if (isBlank(before)) return true;
    if (kNeverFirst.find(next) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    // A hyphen before a digit holds, so "-5" stays whole, while "well-known" may break after its
    // hyphen.
    const bool followsHyphen = before == '-' && !(next >= '0' && next <= '9');
    return followsHyphen || before >= kFirstWideCharacter || next >= kFirstWideCharacter;
}

class Typesetter {
public:
    Typesetter(const MarkedText& text, const TextLayout::Options& options)
        : text_(text), options_(options), fontSize_(scaled(options.fontSize)) {}

    TextLayout run() {
        std::size_t next = 0;
        while (setLine(next)) {
        }
        // A member is not moved from implicitly. The layout is given away here, so a `Typesetter`
        // runs once.
        return std::move(layout_);
    }

private:
    using Cell = TextLayout::Cell;

    /// Sets the line that starts at `next` and moves `next` past it. Tells whether another line follows.
    bool setLine(std::size_t& next) {
        std::vector<Cell> cells;
        std::size_t cellsBeforeBreak = 0;
        for (float x = 0; next < text_.characters.size(); ++next) {
            const char32_t code = text_.characters[next].code;
            if (code == '\n') {
                // `addLine` gets the index of the newline itself, and `next` moves on to the
                // character after it. A text that ends in a newline therefore gets one more, empty
                // line.
                addLine(std::move(cells), next++);
                return true;
            }
            // Skipped characters get no cell, so a position in `cells` is not an index into the
            // text; `Cell::character` is.
            if (isInvisible(code)) continue;

            const Cell cell = cellAt(next, x);
            // Noted before the cell is added, so that the very cell that overflows can start the
            // next line.
            if (!cells.empty() && mayBreakBetween(codeOf(cells.back()), code)) cellsBeforeBreak = cells.size();
            // The first cell is taken however wide it is, or a narrow width would never get past
            // it. Blanks may hang over the edge. With a width of 50 and cells of 10 without
            // spacing, "ab cde" overflows at "e": the break noted is 3 cells, the line keeps "ab"
            // and the next starts at "c".
            const bool overflows = x + cell.advance > options_.width && !cells.empty() && !isBlank(code);
            cells.push_back(cell);
            if (overflows) {
                next = wrap(std::move(cells), cellsBeforeBreak);
                return true;
            }
            x += cell.advance + options_.spacing.x;
        }
        addLine(std::move(cells), std::nullopt);
        return false;
    }

    /// The last of the cells is the one that did not fit. Gives the character that starts the next line.
    std::size_t wrap(std::vector<Cell> cells, std::size_t cellsBeforeBreak) {
        if (cellsBeforeBreak == 0) layout_.splitsWord = true;
        // Without a place to break, all but the overflowing cell stay. That is at least one, since
        // an overflow needs a cell before it.
        const std::size_t kept = cellsBeforeBreak > 0 ? cellsBeforeBreak : cells.size() - 1;
        // Read before `resize` destroys the cell.
        const std::size_t next = cells[kept].character;
        cells.resize(kept);
        while (!cells.empty() && isBlank(codeOf(cells.back())))
            cells.pop_back();
        addLine(std::move(cells), next);
        return next;
    }

    /// The size in force at the character `breakAt` decides how far down the next line starts.
    void addLine(std::vector<Cell> cells, std::optional<std::size_t> breakAt) {
        // Taken from the last cell's pen, so the spacing after that cell does not count.
        const float width = cells.empty() ? 0 : cells.back().pen.x + cells.back().advance;
        layout_.lines.push_back({std::move(cells), width, top_, top_ - float(fontSize_)});
        // `breakAt` is the newline, or after a wrap the first character of the next line. The last
        // line has none and leaves `top_` alone.
        if (breakAt) top_ -= float(sizeOr(text_.characters[*breakAt].style.lineSize)) + options_.spacing.y;
    }

    /// A glyph of another size than the label's is centred on the line.
    Cell cellAt(std::size_t index, float x) const {
        const MarkedText::Character& character = text_.characters[index];
        if (character.picture != MarkedText::kNone) {
            const int width = sizeOr(text_.pictures[std::size_t(character.picture)].width);
            return {index, nullptr, {x, top_ - Font::ascent(fontSize_)}, float(width)};
        }
        const int size = sizeOr(character.style.size);
        const char32_t code = character.code == '\t' ? ' ' : character.code;
        const Glyph& glyph = Font::instance().glyph(code, {size, options_.bold || character.style.bold});
        // Half the difference in size moves the glyph's top: in a label of 20, a glyph of 10
        // starts 5 below the line's top and one of 30 starts 5 above it. The ascent then leads
        // down to the baseline.
        return {index, &glyph, {x, top_ - float(fontSize_ - size) / 2 - Font::ascent(size)}, glyph.advance};
    }

    char32_t codeOf(const Cell& cell) const { return text_.characters[cell.character].code; }
    int scaled(int size) const { return std::max(1, int(std::lround(float(size) * options_.scale))); }
    // A size of 0 or less means that no tag sets one; `fontSize_` is scaled already.
    int sizeOr(int taggedSize) const { return taggedSize > 0 ? scaled(taggedSize) : fontSize_; }

    const MarkedText& text_;
    const TextLayout::Options& options_;
    // Initialised through `scaled`, which reads `options_`, so it must stay declared after it.
    const int fontSize_;
    TextLayout layout_;
    float top_ = 0;
};

}  // namespace

TextLayout TextLayout::of(const MarkedText& text, const Options& options) {
    return Typesetter(text, options).run();
}

Vec2 TextLayout::size() const {
    // Relies on there being at least one line, as `of` and `keepLines` ensure.
    return {std::ranges::max_element(lines, {}, &Line::width)->width, -lines.back().bottom};
}

void TextLayout::keepLines(float height, int maxLines) {
    // A `maxLines` of 0 or less sets no limit.
    while (lines.size() > 1 && (-lines.back().bottom > height || (maxLines > 0 && int(lines.size()) > maxLines)))
        lines.pop_back();
}

}  // namespace velmora
