/*
 * Walks UTF-8 text one character at a time and builds trimming, splitting and conversion to and
 * from UTF-16 on that walk. Decoding goes through nextCodePoint, which turns each invalid byte
 * into one U+FFFD and moves on, so the loops end on any input. Encoding goes through
 * appendCodePoint, which keeps the output valid. The functions share no state. Plain splitting,
 * replacing and case work on bytes instead, which suits them because ASCII bytes never occur
 * inside a longer UTF-8 sequence.
 */
#include "platform/base/Text.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <algorithm>

#include "platform/base/Errors.h"

namespace velmora::text {
namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstLeadSurrogate = 0xD800;
constexpr char32_t kFirstTrailSurrogate = 0xDC00;
constexpr char32_t kSurrogateValues = 0x400;
constexpr std::size_t kLongestSequence = 4;

// One comparison covers both ends of the range: a unit below the first surrogate wraps round to a
// huge unsigned value and fails the test.
bool isLeadSurrogate(char32_t unit) {
    return unit - kFirstLeadSurrogate < kSurrogateValues;
}
bool isTrailSurrogate(char32_t unit) {
    return unit - kFirstTrailSurrogate < kSurrogateValues;
}
int utf16Units(char32_t character) {
    return character < kFirstSupplementary ? 1 : 2;
}

// The bytes of a multi-byte character lie outside 'A' to 'Z', so they pass through unchanged.
char lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter;
}

// The set is decoded once and owned by the returned predicate, which may therefore outlive
// `characters`.
auto isOneOf(std::string_view characters) {
    return [set = codePoints(characters)](char32_t character) { return set.find(character) != set.npos; };
}

// Asks `unwanted` once for each character, in order, and stops at the first refusal. utf16Truncate
// relies on this, since its predicate keeps a running sum.
std::string_view dropLeading(std::string_view text, const auto& unwanted) {
    std::size_t start = 0;
    // The call has already moved `next` past the refused character, so `start` follows only after
    // an acceptance.
    for (std::size_t next = 0; next < text.size() && unwanted(nextCodePoint(text, next));)
        start = next;
    return text.substr(start);
}

// Scans forwards and remembers the end of the last character to keep: "a b " gives 3. Text that is
// all unwanted leaves 0, hence an empty result.
std::string_view dropTrailing(std::string_view text, const auto& unwanted) {
    std::size_t end = 0;
    for (std::size_t next = 0; next < text.size();)
        if (!unwanted(nextCodePoint(text, next))) end = next;
    return text.substr(0, end);
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    return split(text, std::string_view(&separator, 1));
}

// Only the pieces are trimmed, so an `entry` with white space at its ends is never found. An empty
// `entry` is found in an empty list, which splits into one empty piece.
bool listHas(std::string_view list, std::string_view entry, char separator) {
    for (const std::string& piece : split(list, separator))
        if (trim(piece) == entry) return true;
    return false;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 for ever, so it is ruled out first and the text stays
    // one piece.
    for (std::size_t found; !separator.empty() && (found = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> splitAny(std::string_view text, std::string_view separators) {
    const auto isSeparator = isOneOf(separators);
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t next = 0; next < text.size();) {
        // A separator may take several bytes: the piece ends where it begins, and the next starts
        // where it ends.
        const std::size_t at = next;
        if (!isSeparator(nextCodePoint(text, next))) continue;
        pieces.emplace_back(text.substr(start, at - start));
        start = next;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::vector<std::string> withoutEmpty(std::vector<std::string> pieces) {
    std::erase(pieces, std::string());
    return pieces;
}

bool isWhiteSpace(char32_t character) {
    constexpr std::u32string_view kSpaces = U"\t\n\v\f\r \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return kSpaces.find(character) != kSpaces.npos || (character >= U'\x2000' && character <= U'\x200A');
}

std::string trim(std::string_view text) {
    return trimEnd(dropLeading(text, isWhiteSpace));
}
std::string trimEnd(std::string_view text) {
    return std::string(dropTrailing(text, isWhiteSpace));
}

std::string trim(std::string_view text, std::string_view characters) {
    const auto unwanted = isOneOf(characters);
    return std::string(dropTrailing(dropLeading(text, unwanted), unwanted));
}

// Matches are taken from the left without overlap: "aaa" with "aa" replaced by "b" splits into ""
// and "a", and joins to "ba".
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::string toLower(std::string_view text) {
    std::string changed(text);
    std::ranges::transform(changed, changed.begin(), lower);
    return changed;
}

bool equalsIgnoreCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, lower, lower);
}

bool isValidUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

char32_t nextCodePoint(std::string_view text, std::size_t& offset) {
    if (static_cast<unsigned char>(text[offset]) < 0x80) return char32_t(text[offset++]);
    // Four bytes hold any one character, so the check never runs on through the rest of the text.
    // A later character cut off by this window does no harm, as only an error at the very start
    // counts.
    const std::string_view sequence = text.substr(offset, kLongestSequence);
    auto position = sequence.begin();
    if (utf8::find_invalid(position, sequence.end()) == position) {
        ++offset;
        return kReplacementCharacter;
    }
    const char32_t character = utf8::unchecked::next(position);
    offset += std::size_t(position - sequence.begin());
    return character;
}

std::u32string codePoints(std::string_view text) {
    std::u32string characters;
    // A character takes at least one byte, so the byte count is an upper bound.
    characters.reserve(text.size());
    for (std::size_t next = 0; next < text.size();)
        characters += nextCodePoint(text, next);
    return characters;
}

void appendCodePoint(std::string& text, char32_t character) {
    const bool valid = character <= kLastCodePoint && !isLeadSurrogate(character) && !isTrailSurrogate(character);
    // The unchecked append encodes whatever it is given, so the value has to be replaced
    // beforehand.
    utf8::unchecked::append(valid ? character : kReplacementCharacter, std::back_inserter(text));
}

std::string fromCodePoints(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters)
        appendCodePoint(text, character);
    return text;
}

int utf16Length(std::string_view text) {
    int length = 0;
    for (std::size_t next = 0; next < text.size();)
        length += utf16Units(nextCodePoint(text, next));
    return length;
}

std::string utf16Substring(std::string_view text, int start, int length) {
    const std::u16string units = toUtf16(text);
    // The start is tested first, and the length is compared with what remains, because `start +
    // length` could overflow an int.
    if (start < 0 || length < 0 || length > std::ssize(units) - start)
        throw IndexError(fmt::format("{} characters from {} lie outside a text of {}", length, start, units.size()));
    return fromUtf16(std::u16string_view(units).substr(std::size_t(start), std::size_t(length)));
}

std::string utf16Substring(std::string_view text, int start) {
    // A start past the end gives a negative length, which the other overload rejects: 5 units from
    // 7 gives -2. A negative start counts as 0 here only to keep the subtraction from overflowing;
    // it is passed on unchanged and rejected there.
    return utf16Substring(text, start, utf16Length(text) - std::max(start, 0));
}

std::string utf16Truncate(std::string_view text, int maxLength) {
    int length = 0;
    // Adds up the units as dropLeading asks. With a limit of 2, "a" makes 1 and an emoji after it
    // 3, so only "a" is kept.
    const auto fits = [&](char32_t character) { return (length += utf16Units(character)) <= maxLength; };
    return std::string(text.substr(0, text.size() - dropLeading(text, fits).size()));
}

std::u16string toUtf16(std::string_view text) {
    // The unchecked conversion needs valid input, so invalid bytes become U+FFFD first. Each is
    // then one unit, in agreement with utf16Length.
    const std::string valid = fromCodePoints(codePoints(text));
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string fromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t index = 0; index < units.size(); ++index) {
        char32_t character = units[index];
        if (isLeadSurrogate(character) && index + 1 < units.size() && isTrailSurrogate(units[index + 1])) {
            // D83D DE00 gives 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. The increment uses up the
            // trail unit; a surrogate without its partner skips this branch and is written as
            // U+FFFD.
            character = kFirstSupplementary + (character - kFirstLeadSurrogate) * kSurrogateValues +
                        (units[++index] - kFirstTrailSurrogate);
        }
        appendCodePoint(text, character);
    }
    return text;
}

}  // namespace velmora::text
