/*
 * Pins the limits of number parsing, printing and narrowing: which inputs are refused, which error
 * they raise, and where the printed form changes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"

namespace velmora {
namespace {

TEST(Numbers, ParsingTellsBadFormFromOverflow) {
    EXPECT_EQ(parseInt(" +12\n"), 12);
    EXPECT_EQ(parseLong("-2147483649"), -2147483649);
    EXPECT_EQ(parseDouble("-.5E+1"), -5);
    // Too small a magnitude becomes zero, while 1e60, too large for a float, throws.
    EXPECT_EQ(parseFloat("1e-60"), 0);
    EXPECT_THROW(parseInt("2147483648"), OverflowError);
    EXPECT_THROW(parseFloat("1e60"), OverflowError);
    for (const char* bad : {"", " ", "-", "+-1", "1 2", "0x10", "inf", "1e", "1,5"}) {
        EXPECT_THROW(parseInt(bad), FormatError) << bad;
        EXPECT_FALSE(tryParseDouble(bad)) << bad;
    }
    EXPECT_FALSE(tryParseInt("12.5"));
}

TEST(Numbers, PrintWithSevenOrFifteenDigits) {
    // Doubles print with at most fifteen significant digits: 0.1 + 0.2 is really
    // 0.30000000000000004 and comes out as 0.3, and 1e15 would need sixteen, so it takes an
    // exponent.
    const std::pair<double, const char*> cases[] = {
        {2, "2"},           {-0.0, "0"},        {0.1 + 0.2, "0.3"},        {1e15, "1E+15"},
        {0.0001, "0.0001"}, {0.00001, "1E-05"}, {1e14, "100000000000000"}, {NAN, "NaN"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(numberText(value), expected);
    EXPECT_EQ(numberText(0.1f), "0.1");
    // A float has seven digits, so this eight-digit value is rounded and takes an exponent.
    EXPECT_EQ(numberText(12345678.f), "1.234568E+07");
    // Whole numbers up to the digits' reach, either side of it.
    EXPECT_EQ(numberText(-42.0), "-42");
    EXPECT_EQ(numberText(1e15 - 1), "999999999999999");
    EXPECT_EQ(numberText(-1e20), "-1E+20");
    EXPECT_EQ(numberText(9999999.f), "9999999");
    EXPECT_EQ(numberText(10000000.f), "1E+07");
}

TEST(Numbers, RoundTiesToEvenWithinTheRange) {
    EXPECT_EQ(roundToInt(2.5), 2);
    EXPECT_EQ(roundToInt(-3.5), -4);
    // 0.125 is exact in binary, so this is a true tie and goes to the even digit 2.
    EXPECT_EQ(roundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(truncateToInt(2147483647.9), 2147483647);
    // The tie goes to 2147483648, one past the range, whereas truncating 2147483647.9 stays inside
    // it.
    EXPECT_THROW(roundToInt(2147483647.5), OverflowError);
    EXPECT_THROW(truncateToLong(NAN), OverflowError);
    EXPECT_EQ(castToInt(1e10), INT32_MIN);
    // The cast drops the fraction first; NaN, or a result that still does not fit, gives INT32_MIN
    // instead of an exception.
    const std::pair<double, int> casts[] = {{2147483647.9, INT32_MAX},    {2147483648.0, INT32_MIN}, {-0.9, 0},
                                            {-2147483647.9, -2147483647}, {NAN, INT32_MIN},          {-7.5, -7}};
    for (const auto& [value, expected] : casts)
        EXPECT_EQ(castToInt(value), expected) << value;
}

}  // namespace
}  // namespace velmora
