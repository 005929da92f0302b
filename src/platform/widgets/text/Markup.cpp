/*
 * Turns tagged text into characters that each carry their own style, with links and pictures kept
 * in lists that they point into by index. The parser walks the text once: a tag it knows changes
 * the current style or adds a picture, and anything else is copied as text in that style.
 * `literal` skips the tags' meaning altogether, and `plain` turns the characters back into a
 * string.
 */
#include "platform/widgets/text/Markup.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

constexpr char32_t kPictureCharacter = 0xFFFC;

std::optional<Color> colorOf(std::string_view digits) {
    const bool hasAlpha = digits.size() == 8;
    if (digits.size() != 6 && !hasAlpha) return std::nullopt;
    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    // The number must use up every digit: "12345g" stops at the g and is no color.
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    // "ff000080" splits into ff0000 and an alpha of 128 / 255, about a half.
    return hasAlpha ? Color::fromRgb(value >> 8, float(value & 0xff) / 255) : Color::fromRgb(value);
}

// Null means another tag, while an empty rest means that nothing followed the prefix.
std::optional<std::string_view> after(std::string_view prefix, std::string_view tag) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    return tag.substr(prefix.size());
}

// A size of 500 becomes 200, and one of -5 becomes 0, which stands for the label's own.
int boundedSize(int size) {
    return std::clamp(size, 0, MarkedText::kLargestSize);
}

class Parser {
public:
    MarkedText parse(std::string_view text) {
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t close = text[at] == '[' ? text.find(']', at) : text.npos;
            if (close != text.npos && applyTag(text.substr(at + 1, close - at - 1))) {
                at = close + 1;
            } else {
                // When the brackets hold no tag, just this one character is taken and the scan
                // goes on behind it. In "[[b]" the first bracket is text and the second still
                // opens a bold tag.
                result_.characters.push_back({text::nextCodePoint(text, at), style_});
            }
        }
        return std::move(result_);
    }

private:
    /// False when the words between the brackets are no tag.
    bool applyTag(std::string_view tag) {
        if (tag == "-") {
            popColor();
        } else if (tag == "b" || tag == "/b") {
            // A switch, not a count: one closing tag ends bold however often it was opened.
            style_.bold = tag == "b";
        } else if (tag == "u" || tag == "/u") {
            style_.underlined = tag == "u";
        } else if (tag == "/url") {
            style_.link = MarkedText::kNone;
        } else if (tag == "/size") {
            style_.size = 0;
        } else if (const auto color = colorOf(tag)) {
            // Colors nest, unlike the other styles: the outer one is put aside until "[-]" brings
            // it back, and the outermost "[-]" restores having none.
            outerColors_.push_back(std::exchange(style_.color, color));
        } else if (const auto link = after("url=", tag)) {
            // The index is taken before the link is added, so it is that of the new entry.
            style_.link = int(result_.links.size());
            result_.links.emplace_back(*link);
        } else if (const auto picture = after("pic=", tag)) {
            addPicture(*picture);
        } else if (const auto size = tryParseInt(after("size=", tag).value_or(""))) {
            style_.size = style_.lineSize = boundedSize(*size);
        } else {
            return false;
        }
        return true;
    }

    void popColor() {
        if (outerColors_.empty()) return;
        style_.color = outerColors_.back();
        outerColors_.pop_back();
    }

    /// Names may hold blanks themselves, so only a number after the last blank is a width.
    void addPicture(std::string_view words) {
        MarkedText::InlinePicture picture{std::string(words)};
        if (const std::size_t blank = words.rfind(' '); blank != words.npos) {
            // "gold coin 32" gives the name "gold coin" and a width of 32; in "gold coin" the last
            // word is no number, so all of it is the name and the width stays 0.
            if (const auto width = tryParseInt(words.substr(blank + 1)))
                picture = {std::string(words.substr(0, blank)), boundedSize(*width)};
        }
        // The picture takes the current style like a letter, so inside a link it carries that
        // link.
        result_.characters.push_back({kPictureCharacter, style_, int(result_.pictures.size())});
        result_.pictures.push_back(std::move(picture));
    }

    MarkedText result_;
    MarkedText::Style style_;
    std::vector<std::optional<Color>> outerColors_;
};

}  // namespace

MarkedText MarkedText::parse(std::string_view text) {
    return Parser().parse(text);
}

MarkedText MarkedText::literal(std::string_view text) {
    MarkedText result;
    for (const char32_t code : text::codePoints(text))
        result.characters.push_back({code});
    return result;
}

std::string MarkedText::plain() const {
    std::string text;
    // Pictures are told by their index and not by their code, so the same code typed as text is
    // kept.
    for (const Character& character : characters)
        if (character.picture == kNone) text::appendCodePoint(text, character.code);
    return text;
}

}  // namespace velmora
