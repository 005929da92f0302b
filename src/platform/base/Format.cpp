#include "platform/base/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kDefaultDecimals = 2;
constexpr int kMaxWidth = 10'000;
constexpr std::string_view kDigits = "0123456789";

/// A number as 0.`digits` times ten to the power `point`.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    char digitAt(int position) const { return position >= 0 && position < std::ssize(digits) ? digits[position] : '0'; }

    void addOneToLastDigit() {
        while (digits.ends_with('9'))
            digits.pop_back();
        if (digits.empty()) {
            digits.push_back('0');
            ++point;
        }
        ++digits.back();
    }

    void roundTo(int decimals) {
        const int kept = point + decimals;
        const bool carries = digitAt(kept) >= '5';
        digits.resize(std::clamp(kept, 0, int(digits.size())));
        if (carries) addOneToLastDigit();
        digits.erase(digits.find_last_not_of('0') + 1);
    }
};

/// How a number is to be written, whichever kind of format asked for it.
struct Layout {
    std::string_view prefix;
    std::string_view suffix;
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

Decimal decimalOfWhole(std::int64_t whole) {
    const std::string digits = fmt::to_string(whole).substr(whole < 0 ? 1 : 0);
    return {whole < 0, digits, int(digits.size())};
}

std::optional<Decimal> decimalOfReal(double real, int significant) {
    if (!std::isfinite(real)) return std::nullopt;
    const std::string text = fmt::format("{:.{}e}", std::abs(real), significant - 1);
    const std::size_t exponent = text.find('e');
    return Decimal{real < 0, text[0] + text.substr(2, exponent - 2), parseInt(text.substr(exponent + 1)) + 1};
}

std::optional<Decimal> decimalOf(const Value& value) {
    if (const auto* whole = value.getIf<int>()) return decimalOfWhole(*whole);
    if (const auto* whole = value.getIf<std::int64_t>()) return decimalOfWhole(*whole);
    if (const auto* real = value.getIf<float>()) return decimalOfReal(*real, kFloatDigits);
    if (const auto* real = value.getIf<double>()) return decimalOfReal(*real, kDoubleDigits);
    return std::nullopt;
}

bool isLetterFormat(std::string_view format) {
    return std::isalpha(static_cast<unsigned char>(format[0])) && format.size() <= 3 &&
           format.find_first_not_of(kDigits, 1) == format.npos;
}

Layout letterLayout(std::string_view format) {
    const int places = format.size() > 1 ? parseInt(format.substr(1)) : kDefaultDecimals;
    switch (std::toupper(format[0])) {
        case 'D': return {.wholeDigits = format.size() > 1 ? std::max(places, 1) : 1};
        case 'F': return {.minDecimals = places, .maxDecimals = places};
        case 'N': return {.minDecimals = places, .maxDecimals = places, .grouped = true};
        case 'P': return {.suffix = "%", .minDecimals = places, .maxDecimals = places, .grouped = true};
        default: throw FormatError(fmt::format("\"{}\" is not a number format", format));
    }
}

Layout pictureLayout(std::string_view format) {
    const std::size_t first = std::min(format.find_first_of("0#."), format.size());
    const std::size_t last = std::min(format.find_first_not_of("0#.,", first), format.size());
    const std::string_view picture = format.substr(first, last - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    return {.prefix = format.substr(0, first),
            .suffix = format.substr(last),
            .wholeDigits = int(std::ranges::count(whole, '0')),
            .minDecimals = int(fraction.find_last_of('0') + 1),
            .maxDecimals = int(fraction.size()),
            .grouped = text::contains(whole, ",")};
}

std::string write(Decimal number, const Layout& layout) {
    if (text::contains(layout.suffix, "%") || text::contains(layout.prefix, "%")) number.point += 2;
    number.roundTo(layout.maxDecimals);
    if (number.digits.empty()) number = {};

    std::string written = number.negative ? "-" : "";
    written += layout.prefix;
    for (int left = std::max(number.point, layout.wholeDigits); left > 0; --left) {
        written += number.digitAt(number.point - left);
        if (layout.grouped && left > 1 && left % 3 == 1) written += ',';
    }
    const int decimals = std::max(layout.minDecimals, int(number.digits.size()) - number.point);
    if (decimals > 0) written += '.';
    for (int place = 0; place < decimals; ++place)
        written += number.digitAt(number.point + place);
    return written.append(layout.suffix);
}

[[noreturn]] void throwMismatch(std::string_view pattern) {
    throw FormatError(fmt::format("The placeholders of \"{}\" do not match its values", pattern));
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> fill(std::string_view placeholder, std::span<const Value> values) {
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::string_view format = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = tryParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == head.npos ? 0 : tryParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(values)) return std::nullopt;
    if (!width || *width < -kMaxWidth || *width > kMaxWidth) return std::nullopt;

    const std::string filled = formatNumber(values[*index], format);
    const std::string padding(std::max(std::abs(*width) - text::utf16Length(filled), 0), ' ');
    return *width < 0 ? filled + padding : padding + filled;
}

}  // namespace

std::string formatNumber(const Value& number, std::string_view format) {
    const std::optional<Decimal> decimal = format.empty() ? std::nullopt : decimalOf(number);
    if (!decimal) return number.toText();
    return write(*decimal, isLetterFormat(format) ? letterLayout(format) : pictureLayout(format));
}

std::string formatTextWith(std::string_view pattern, std::span<const Value> values) {
    std::string result;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char character = pattern[at];
        if (character != '{' && character != '}') {
            result += character;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == character) {
            result += pattern[++at];
        } else {
            const std::size_t close = pattern.find('}', at);
            if (character == '}' || close == pattern.npos) throwMismatch(pattern);
            const std::optional<std::string> filled = fill(pattern.substr(at + 1, close - at - 1), values);
            if (!filled) throwMismatch(pattern);
            result += *filled;
            at = close;
        }
    }
    return result;
}

}  // namespace velmora
