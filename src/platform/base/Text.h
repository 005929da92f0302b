#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Operations on UTF-8 text. A byte that is not valid UTF-8 counts as one U+FFFD; it is never an error.
namespace velmora::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Empty pieces are kept, so there is always one piece more than there are separators.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// Splits at each of the characters of `separators`, keeping empty pieces.
std::vector<std::string> splitAny(std::string_view text, std::string_view separators);
std::vector<std::string> withoutEmpty(std::vector<std::string> pieces);
/// Whether one of the pieces of a list such as "3013, 1002" is `entry` whole, white space aside: "301" is not in it.
bool listHas(std::string_view list, std::string_view entry, char separator = ',');

template <class Texts>
std::string join(const Texts& pieces, std::string_view separator) {
    std::string joined;
    std::string_view before;
    for (const auto& piece : pieces) {
        joined.append(before).append(piece);
        before = separator;
    }
    return joined;
}

/// Unicode white space, the ideographic space included.
bool isWhiteSpace(char32_t character);
std::string trim(std::string_view text);
/// Removes any of `characters` from the ends in place of white space.
std::string trim(std::string_view text, std::string_view characters);
std::string trimEnd(std::string_view text);

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
/// An empty `from` matches nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Case is changed and ignored for ASCII letters only.
std::string toLower(std::string_view text);
bool equalsIgnoreCase(std::string_view left, std::string_view right);

bool isValidUtf8(std::string_view text);
/// The character at byte `offset`, which must be inside the text and is moved past the character.
char32_t nextCodePoint(std::string_view text, std::size_t& offset);
std::u32string codePoints(std::string_view text);
/// A surrogate or a value beyond Unicode is written as U+FFFD.
void appendCodePoint(std::string& text, char32_t character);
std::string fromCodePoints(std::u32string_view characters);

/// The game's rules count characters in UTF-16 units: a Chinese character is one, an emoji two.
int utf16Length(std::string_view text);
/// Throws `IndexError` for a range outside the text. Half of a surrogate pair becomes U+FFFD.
std::string utf16Substring(std::string_view text, int start, int length);
std::string utf16Substring(std::string_view text, int start);
/// The longest start of the text that has at most `maxLength` units and ends on a whole character.
std::string utf16Truncate(std::string_view text, int maxLength);
std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view units);

}  // namespace velmora::text
