/*
 * Turns text into numbers, numbers into text, and doubles into integers with a range check. The
 * parsing functions go through one `read`, which reports an error code; the throwing forms turn
 * that code into an exception and the `try` forms turn it into an empty optional. The integer
 * conversions round first and then hand the whole result to `checked`, so the range test sees the
 * value that will be stored. Nothing here keeps state between calls.
 */
#include "platform/base/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/base/Errors.h"

namespace velmora {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

/// The text without the white space and the plus sign that `from_chars` refuses.
std::string_view bare(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\n\v\f\r";
    // For text that is all white space the search gives `npos`, which `min` cuts to the size,
    // leaving an empty view. The next line then adds one to `npos`, which wraps to 0 and keeps it
    // empty.
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
    text = text.substr(0, text.find_last_not_of(kSpaces) + 1);
    // "+-5" keeps its plus and is refused later; stripping it would let the text pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

std::string_view withoutMinus(std::string_view text) {
    return text.substr(text.starts_with('-') ? 1 : 0);
}

/// `from_chars` reports a number that is too small as it does one that is too large.
bool isBelowOne(std::string_view digits) {
    // With an exponent its sign decides, so "1e-400" is below one. Without one, the first
    // character that is not a zero decides: a point in "0.00012", a digit in "1200".
    const std::size_t exponent = digits.find_first_of("eE");
    if (exponent != digits.npos) return digits[exponent + 1] == '-';
    return digits[digits.find_first_not_of('0')] == '.';
}

template <class Number>
std::errc read(std::string_view text, Number& value) {
    text = bare(text);
    const std::string_view digits = withoutMinus(text);
    if (digits.empty()) return std::errc::invalid_argument;
    // `from_chars` alone would also take "inf" or "nan" in any case, so just the two exact
    // spellings get through. For integer types even these fail, since no characters are consumed.
    if (!isDigit(digits[0]) && digits[0] != '.' && digits != "NaN" && digits != "Infinity")
        return std::errc::invalid_argument;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so "12abc" must be refused here.
    // This comes before the range check, so malformed text is never reported as too large.
    if (end != text.data() + text.size()) return std::errc::invalid_argument;
    if (std::is_floating_point_v<Number> && error == std::errc::result_out_of_range && isBelowOne(digits)) {
        // `from_chars` leaves the value untouched when out of range, so the zero is written
        // explicitly.
        value = 0;
        return {};
    }
    return error;
}

template <class Number>
Number parse(std::string_view text) {
    Number value{};
    const std::errc error = read(text, value);
    if (error == std::errc::result_out_of_range) throw OverflowError(fmt::format("{} is too large", text));
    if (error != std::errc{}) throw FormatError(fmt::format("\"{}\" is not a number of the expected form", text));
    return value;
}

template <class Number>
std::optional<Number> tryParse(std::string_view text) {
    Number value{};
    if (read(text, value) != std::errc{}) return std::nullopt;
    return value;
}

std::string generalText(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which would otherwise be written with its sign.
    if (value == 0) return "0";
    char buffer[32];
    // A whole number that the digits hold reads as the integer it is, which is written much faster.
    constexpr double kWholeBelow[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // With 7 digits, 1234567 is below 1e7 and is written as an integer, while 10000000 goes on to
    // the general form and becomes "1E+07".
    if (digits < std::ssize(kWholeBelow) && std::trunc(value) == value && std::abs(value) < kWholeBelow[digits])
        return {buffer, std::to_chars(buffer, std::end(buffer), std::int64_t(value)).ptr};
    char* const end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::general, digits).ptr;
    std::replace(buffer, end, 'e', 'E');
    return {buffer, end};
}

double roundAt(double value, int decimals, double (*round)(double)) {
    constexpr double kAlwaysWhole = 1e16;
    // Doubles this large have no fraction left, and scaling them could overflow to infinity.
    if (decimals == 0 || std::abs(value) >= kAlwaysWhole) return round(value);
    // 0.125 at 2 decimals becomes 12.5, which `nearbyint` takes to 12, giving 0.12.
    const double scale = std::pow(10.0, decimals);
    return round(value * scale) / scale;
}

// The upper bound is the negated minimum, a power of two that a double holds exactly; the largest
// 64-bit integer would be rounded up. For int this accepts -2147483648 up to, but not including,
// 2147483648. NaN fails both comparisons.
template <class Integer>
bool fits(double whole) {
    constexpr double kLowest = double(std::numeric_limits<Integer>::min());
    return whole >= kLowest && whole < -kLowest;
}

// The check has to come before the cast, which is undefined for a value out of range.
template <class Integer>
Integer checked(double whole) {
    if (!fits<Integer>(whole)) throw OverflowError(numberText(whole) + " does not fit an integer");
    return static_cast<Integer>(whole);
}

}  // namespace

int parseInt(std::string_view text) {
    return parse<int>(text);
}
std::int64_t parseLong(std::string_view text) {
    return parse<std::int64_t>(text);
}
float parseFloat(std::string_view text) {
    return parse<float>(text);
}
double parseDouble(std::string_view text) {
    return parse<double>(text);
}

std::optional<int> tryParseInt(std::string_view text) {
    return tryParse<int>(text);
}
std::optional<std::int64_t> tryParseLong(std::string_view text) {
    return tryParse<std::int64_t>(text);
}
std::optional<float> tryParseFloat(std::string_view text) {
    return tryParse<float>(text);
}
std::optional<double> tryParseDouble(std::string_view text) {
    return tryParse<double>(text);
}

// Looks at the form alone: " +99999999999 " passes although `parseInt` would throw for it. A lone
// minus sign leaves no digits and fails.
bool isIntegerText(std::string_view text) {
    const std::string_view digits = withoutMinus(bare(text));
    return !digits.empty() && std::ranges::all_of(digits, isDigit);
}

// Widening to double is exact, so 0.1f carries its error along; 7 digits hide it and give "0.1",
// where 15 would give "0.100000001490116".
std::string numberText(float value) {
    return generalText(value, kFloatDigits);
}
std::string numberText(double value) {
    return generalText(value, kDoubleDigits);
}

double roundHalfEven(double value, int decimals) {
    return roundAt(value, decimals, std::nearbyint);
}

// 2.5 gives 2 and 3.5 gives 4 in the default rounding mode. 2147483647.5 rounds up to 2147483648
// and throws, whereas `truncateToInt` accepts it.
int roundToInt(double value) {
    return checked<int>(std::nearbyint(value));
}
int truncateToInt(double value) {
    return checked<int>(std::trunc(value));
}
int floorToInt(double value) {
    return checked<int>(std::floor(value));
}
int ceilToInt(double value) {
    return checked<int>(std::ceil(value));
}
std::int64_t roundToLong(double value) {
    return checked<std::int64_t>(std::nearbyint(value));
}
std::int64_t truncateToLong(double value) {
    return checked<std::int64_t>(std::trunc(value));
}
// Going through double is harmless: integers lose precision only beyond 2^53, far outside the
// range of int, so they are refused either way.
int narrowToInt(std::int64_t value) {
    return checked<int>(double(value));
}

}  // namespace velmora
