/*
 * Checks number formats and placeholder patterns, including the patterns that must be refused.
 */
#include <gtest/gtest.h>

#include "platform/base/Errors.h"
#include "platform/base/Format.h"

namespace velmora {

TEST(Format, WritesNumbers) {
    // Halves round away from zero, as 12.5% to 13% shows, and a negative number that rounds to
    // zero loses its sign.
    const std::tuple<Value, const char*, const char*> cases[] = {
        {5, "00", "05"},           {-5, "D3", "-005"},          {0, "P1", "0.0%"},
        {0.125f, "P0", "13%"},     {12.3456, "P1", "1,234.6%"}, {0.0705f, "0.0%", "7.1%"},
        {1.15f, "F1", "1.2"},  // the float lies just below 1.15, but its 7 digits do not
        {999.95, "N1", "1,000.0"}, {0.05, "F1", "0.1"},         {0.004, "F1", "0.0"},
        {-0.004, "F2", "0.00"},    {2.5, "0.##", "2.5"},        {1234567, "#,##0", "1,234,567"},
        {"abc", "N1", "abc"},
    };
    for (const auto& [number, format, expected] : cases)
        EXPECT_EQ(formatNumber(number, format), expected) << format;
}

TEST(Format, FillsPlaceholders) {
    EXPECT_EQ(formatText("{0}:{1:00}:{2:00}", 26, std::size_t(5), 9), "26:05:09");
    // Doubled braces stand for one literal brace. A width of 3 pads on the left and -3 on the
    // right, counted in characters: the three-byte sign gets two spaces.
    EXPECT_EQ(formatText("{{{1}}} {0,3}|{0,-3}|{2}", "金", 0.1f, true), "{0.1}   金|金  |True");
}

TEST(Format, RefusesAMismatch) {
    // Only one argument is passed, so {1} has nothing to refer to.
    for (const char* pattern : {"{1}", "{0", "a}", "{}", "{name}", "{-1}", "{0,x}", "{0:Q}", "{0,2000000000}"})
        EXPECT_THROW(formatText(pattern, 1), FormatError) << pattern;
}

}  // namespace velmora
