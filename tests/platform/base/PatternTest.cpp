/*
 * Covers matching, replacing through a callback, and the errors for malformed or endlessly
 * backtracking patterns.
 */
#include <gtest/gtest.h>

#include "platform/base/Errors.h"
#include "platform/base/Pattern.h"

namespace velmora {

TEST(Pattern, FindsAndReplaces) {
    EXPECT_TRUE(Pattern("^10\\d|20$").isMatch("1015"));
    EXPECT_FALSE(Pattern("^10.$").isMatch("1015"));
    const auto swap = [](const Pattern::Match& match) { return match[2] + "," + match[1]; };
    EXPECT_EQ(Pattern(R"((\d+)\.(\d+)(x)?)").replace("\xFF 1.50 金 2.5", swap), "\xFF 50,1 金 5,2");
    // Empty matches fall between characters, not between the three bytes of 金.
    EXPECT_EQ(Pattern("x*").replace("金a", "-"), "-金-a-");
}

TEST(Pattern, RefusesBadAndRunawayPatterns) {
    EXPECT_THROW(Pattern("(1"), FormatError);
    // Nested repeats can split sixty letters in exponentially many ways, so matching has to give
    // up.
    EXPECT_THROW(Pattern("^(a+)+$").isMatch(std::string(60, 'a') + "!"), OverflowError);
}

}  // namespace velmora
