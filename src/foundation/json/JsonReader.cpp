/*
 * Reads JSON text in one forward pass, by recursive descent from `readValue` into strings,
 * numbers, arrays and objects. The methods share one cursor, and each leaves it just after what it
 * has read. Depth is passed down through the calls, to limit nesting and to find the names of the
 * previous object at the same level. An object first tries those names in order, then reads
 * whatever is left member by member. Errors are thrown, so a failed read yields no partial value.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <deque>

#include "foundation/json/JsonNode.h"
#include "foundation/json/JsonParse.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

constexpr int kEnd = -1;
constexpr int kContextLength = 99;
/// This many digits always fit an `int`.
constexpr std::ptrdiff_t kSafeIntDigits = 9;

bool isPrinting(int c) {
    return c >= '!' && c <= '~';
}
bool isDigit(int c) {
    return c >= '0' && c <= '9';
}
bool isFractionMark(int c) {
    return c == '.' || c == 'e' || c == 'E';
}
bool isNumberCharacter(int c) {
    return isDigit(c) || isFractionMark(c) || c == '+' || c == '-';
}
// Commas count as blank space: "[1 2]" and "[,1,,2,]" both give two elements.
bool isSeparator(int c) {
    return c == ',' || c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

/// 0 for a letter that starts no one-letter escape.
char unescaped(int letter) {
    switch (letter) {
        case '"':
        case '/':
        case '\\': return static_cast<char>(letter);
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: return 0;
    }
}

JsonData convertNumber(std::string_view text) {
    // The notation decides the type, not the value: 1e3 becomes a double, 1000 an int, and
    // 3000000000 a long because it does not fit an int.
    if (std::ranges::any_of(text, isFractionMark)) return parseDouble(text);
    const std::int64_t number = parseLong(text);
    return std::in_range<int>(number) ? JsonData(static_cast<int>(number)) : JsonData(number);
}

// Works directly on the caller's text, which must outlive the reader.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    JsonData readValue(int depth) {
        skipNonPrinting();
        const int first = peek();
        if (isDigit(first) || first == '-' || first == '+' || first == '.') return readNumber();
        switch (first) {
            case '"': return readString();
            case '{': return readObject(depth + 1);
            case '[': return readArray(depth + 1);
            case 't':
            // The characters are counted, not compared, so any four that start with t pass as
            // true.
            case 'T': skipCharacters(4); return true;
            case 'f':
            case 'F': skipCharacters(5); return false;
            case 'n':
            case 'N': skipCharacters(4); return JsonNode::null();
            default: fail("Start Error");
        }
    }

private:
    // The cast keeps bytes from 0x80 up positive; as a signed char, 0xff would equal `kEnd`.
    int peek() const { return at_ == end_ ? kEnd : static_cast<unsigned char>(*at_); }
    std::string_view rest() const { return {at_, end_}; }

    [[noreturn]] void fail(std::string_view reason) const {
        throw JsonException(fmt::format("{}:{}", reason, text::utf16Truncate(rest(), kContextLength)));
    }

    // Skips spaces, control characters and all non-ASCII bytes, so a byte order mark before the
    // first value does no harm. It stops at a comma, unlike `skipSeparators`.
    void skipNonPrinting() {
        while (at_ != end_ && !isPrinting(peek()))
            ++at_;
    }

    /// Gives the character after the separators, unread.
    int skipSeparators() {
        while (isSeparator(peek()))
            ++at_;
        return peek();
    }

    void skipCharacters(int count) {
        for (; count > 0 && at_ != end_; --count) {
            // Takes one byte and then the UTF-8 continuation bytes after it, so that a multi-byte
            // character counts once.
            do {
                ++at_;
            } while (at_ != end_ && (peek() & 0xc0) == 0x80);
        }
    }

    JsonData readNumber() {
        const char* start = at_;
        int small = 0;
        for (; isDigit(peek()) && at_ - start < kSafeIntDigits; ++at_)
            small = small * 10 + (*at_ - '0');
        // Short whole numbers finish here. A sign, a fraction or a tenth digit is still a number
        // character, and then the whole text is converted again from `start`.
        if (!isNumberCharacter(peek())) return small;
        while (isNumberCharacter(peek()))
            ++at_;
        return convertNumber({start, at_});
    }

    /// Reads up to the next quote or backslash.
    std::string_view readPlainRun() {
        const char* start = at_;
        at_ = std::find_if(at_, end_, [](char c) { return c == '"' || c == '\\'; });
        if (at_ == end_) fail("ReadString not end");
        return {start, at_};
    }

    /// The result is valid until the next string is read.
    std::string_view readString() {
        ++at_;
        const std::string_view plain = readPlainRun();
        // The run stopped at a quote or a backslash, so this byte exists. Without an escape the
        // result is a view of the input and nothing is copied.
        if (*at_++ == '"') return plain;
        unescaped_ = plain;
        do {
            readEscape();
            unescaped_ += readPlainRun();
        } while (*at_++ != '"');
        return unescaped_;
    }

    void readEscape() {
        if (const char replacement = unescaped(peek())) {
            unescaped_ += replacement;
            ++at_;
        } else if (peek() == 'u') {
            ++at_;
            text::appendCodePoint(unescaped_, readCodePoint());
        } else {
            // The letter stays unread and comes in with the next plain run, so an unknown escape
            // such as \q keeps both its characters.
            unescaped_ += '\\';
        }
    }

    /// Joins a surrogate pair; half of one becomes the replacement character.
    char32_t readCodePoint() {
        constexpr char32_t kHigh = 0xd800, kLow = 0xdc00, kHalfSize = 0x400, kReplacement = 0xfffd;
        const char32_t unit = readUnit();
        if (unit < kHigh || unit >= kLow + kHalfSize) return unit;
        if (unit >= kLow || !rest().starts_with("\\u")) return kReplacement;
        const char* nextEscape = at_;
        at_ += 2;
        const char32_t low = readUnit();
        if (low >= kLow && low < kLow + kHalfSize) return 0x10000 + (unit - kHigh) * kHalfSize + (low - kLow);
        at_ = nextEscape;
        return kReplacement;
    }

    char32_t readUnit() {
        const std::string_view digits = rest().substr(0, 4);
        at_ += digits.size();
        std::uint16_t unit = 0;
        const auto [stop, error] = std::from_chars(digits.data(), at_, unit, 16);
        // Checking `stop` refuses digits that end early, as in "12g4"; at the end of the text
        // there may be fewer than four, and those that are there still convert.
        if (error != std::errc() || stop != at_) throw FormatError(fmt::format("not hexadecimal: {}", digits));
        return unit;
    }

    JsonData openContainer(JsonType kind, int depth) {
        // The outermost container has depth 1, so 512 levels pass and the next one fails.
        if (depth > JsonParse::kMaxNesting) fail("Nesting too deep");
        ++at_;
        return JsonNode::create(kind);
    }

    JsonData readArray(int depth) {
        JsonData array = openContainer(JsonType::Array, depth);
        std::vector<JsonData>& elements = JsonNode::of(array)->elements;
        // If the text ends before the bracket, `readValue` finds no value to start and throws,
        // which ends the loop.
        while (skipSeparators() != ']') {
            elements.push_back(readValue(depth));
            if (elements.size() > JsonParse::maxdepth) fail("ReadArray max level(10000) read");
        }
        ++at_;
        return array;
    }

    JsonData readObject(int depth) {
        JsonData json = openContainer(JsonType::Object, depth);
        JsonNode& object = *JsonNode::of(json);
        // Enclosing `readObject` calls still hold references to their own entries while this
        // grows.
        if (siblingKeys_.size() <= static_cast<std::size_t>(depth)) siblingKeys_.resize(depth + 1);
        std::shared_ptr<JsonKeys>& sibling = siblingKeys_[depth];
        if (sibling) readExpectedMembers(object, sibling, depth);
        readOtherMembers(object, depth);
        // The next object at this depth will be tried against these names. An empty object has no
        // keys and leaves the earlier ones in place.
        if (object.keys && object.keys != sibling && !hasEscapedName(*object.keys)) sibling = object.keys;
        return json;
    }

    /// The rows of a table repeat the same names in the same order: for as long as they do, a name costs one
    /// comparison and the rows share their keys.
    void readExpectedMembers(JsonNode& object, const std::shared_ptr<JsonKeys>& expected, int depth) {
        const std::vector<std::string>& names = expected->names();
        for (const std::string& name : names) {
            // On a mismatch `skipName` has not moved the cursor, so `readOtherMembers` reads the
            // same name again in full.
            if (skipSeparators() != '"' || !skipName(name)) break;
            if (object.values.empty()) object.values.reserve(std::min(names.size(), kLargestGuess));
            object.values.push_back(readMemberValue(depth));
        }
        if (object.values.size() == names.size()) {
            // If more members follow, `set` copies the shared keys before it adds to them.
            object.keys = expected;
        } else if (!object.values.empty()) {
            // The row left the pattern early: with id, name and level expected and only the first
            // two matched, it gets keys of its own with those two.
            object.keys = std::make_shared<JsonKeys>();
            for (std::size_t place = 0; place < object.values.size(); ++place)
                object.keys->append(names[place]);
        }
    }

    void readOtherMembers(JsonNode& object, int depth) {
        for (std::size_t count = object.values.size(); skipSeparators() != '}';) {
            if (peek() != '"') fail("ReadObject value Error");
            // A copy, because reading the value may overwrite `unescaped_`, where the key may lie.
            const std::string key(readString());
            object.set(key, readMemberValue(depth));
            // Repeated names count too, although `set` keeps one member for them.
            if (++count > JsonParse::maxdepth) fail("ReadObject max level read");
        }
        ++at_;
    }

    bool skipName(std::string_view name) {
        const std::string_view ahead(at_ + 1, end_);
        // The size is tested first, so that looking for the closing quote stays within the text.
        // That quote also rules out longer names that merely begin with `name`.
        if (ahead.size() <= name.size() || ahead[name.size()] != '"' || !ahead.starts_with(name)) return false;
        at_ += name.size() + 2;
        return true;
    }

    /// Such a name is not written as it reads, so `skipName` could not recognise it.
    static bool hasEscapedName(const JsonKeys& keys) {
        // A name that holds a backslash followed by n would otherwise match the raw text \n, which
        // stands for a line break.
        return std::ranges::any_of(keys.names(),
                                   [](const std::string& name) { return name.find_first_of("\"\\") != name.npos; });
    }

    JsonData readMemberValue(int depth) {
        skipNonPrinting();
        if (peek() != ':') fail("ReadObject no : Found");
        ++at_;
        return readValue(depth);
    }

    static constexpr std::size_t kLargestGuess = 128;

    const char* at_;
    const char* end_;
    std::string unescaped_;
    /// By depth, the keys of the object last read there. A deque, because growing must not move its entries.
    std::deque<std::shared_ptr<JsonKeys>> siblingKeys_;
};

}  // namespace

JsonData JsonParse::decode(std::string_view json) {
    // Each call has a reader of its own, so keys are shared within one text and not between texts.
    return JsonReader(json).readValue(0);
}

}  // namespace velmora
