#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Numbers from and to text, whatever the locale, and conversions that never leave the range of their type.
namespace velmora {

/// Accepts surrounding white space and a sign. Throws `FormatError` for other text, `OverflowError` beyond the type.
int parseInt(std::string_view text);
std::int64_t parseLong(std::string_view text);
/// Also accepts a fraction, an exponent, "NaN" and "Infinity". A number too small for the type gives zero.
float parseFloat(std::string_view text);
double parseDouble(std::string_view text);

/// Empty where the plain forms would throw.
std::optional<int> tryParseInt(std::string_view text);
std::optional<std::int64_t> tryParseLong(std::string_view text);
std::optional<float> tryParseFloat(std::string_view text);
std::optional<double> tryParseDouble(std::string_view text);

/// Whether the text has the form of an integer, of whatever size.
bool isIntegerText(std::string_view text);

/// At most 7 significant digits of a float and 15 of a double, with no trailing zeros: "2", "0.5", "1E+15", "1E-05".
std::string numberText(float value);
std::string numberText(double value);

/// To `decimals` places, from 0 to 15.
double roundHalfEven(double value, int decimals = 0);

/// These throw `OverflowError` for NaN and for a result beyond the type. Rounding takes ties to the even neighbour.
int roundToInt(double value);
int truncateToInt(double value);
int floorToInt(double value);
int ceilToInt(double value);
std::int64_t roundToLong(double value);
std::int64_t truncateToLong(double value);
int narrowToInt(std::int64_t value);

/// Truncates without ever throwing: NaN and values beyond the range give the lowest int. Inline, since a fight asks
/// it thousands of times.
inline int castToInt(double value) {
    // The truncation lies within the range exactly when the value lies strictly between these two.
    constexpr double kBelow = double(std::numeric_limits<int>::min()) - 1,
                     kAbove = -double(std::numeric_limits<int>::min());
    return value > kBelow && value < kAbove ? static_cast<int>(value) : std::numeric_limits<int>::min();
}

}  // namespace velmora
