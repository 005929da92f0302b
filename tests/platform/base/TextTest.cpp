/*
 * Checks splitting, trimming, cutting and decoding of UTF-8 text, where positions count UTF-16
 * units and bytes may be invalid.
 */
#include <gmock/gmock.h>

#include "platform/base/Errors.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

using testing::ElementsAre;

TEST(Text, SplittingKeepsEmptyPieces) {
    EXPECT_THAT(text::split("", ','), ElementsAre(""));
    EXPECT_THAT(text::split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(text::splitAny("甲，乙,|丙", ",，|"), ElementsAre("甲", "乙", "", "丙"));
    // Replaced text is not scanned again: the first two letters become one, and the third is left
    // over.
    EXPECT_EQ(text::replaceAll("aaa", "aa", "a"), "aa");
    EXPECT_EQ(text::replaceAll("abc", "", "x"), "abc");
}

TEST(Text, AListHasOnlyWholeEntries) {
    EXPECT_TRUE(text::listHas("1001,3013,2001", "3013"));
    EXPECT_TRUE(text::listHas("1001, 3013", "3013"));
    EXPECT_FALSE(text::listHas("3013,2001", "301"));
    EXPECT_FALSE(text::listHas("13013", "3013"));
    EXPECT_FALSE(text::listHas("", "3013"));
}

TEST(Text, TrimsWholeCharacters) {
    EXPECT_EQ(text::trim("\u3000 勇 者\t\n"), "勇 者");
    EXPECT_EQ(text::trim("  "), "");
    EXPECT_EQ(text::trim("【a】b】", "【】"), "a】b");
}

TEST(Text, CountsAndCutsInUtf16Units) {
    EXPECT_EQ(text::utf16Length("a勇😀"), 4);
    EXPECT_EQ(text::utf16Substring("a勇😀b", 1, 3), "勇😀");
    // The emoji takes units 2 and 3, so starting at 3 leaves half of it, which reads as U+FFFD.
    EXPECT_EQ(text::utf16Substring("a勇😀b", 3), "\uFFFDb");
    EXPECT_EQ(text::utf16Substring("ab", 2), "");
    EXPECT_THROW(text::utf16Substring("ab", 3), IndexError);
    EXPECT_THROW(text::utf16Substring("ab", 1, 2), IndexError);
    // Truncating drops a character that would be split, so two units remain of the three allowed.
    EXPECT_EQ(text::utf16Truncate("a勇😀b", 3), "a勇");
}

TEST(Text, ReadsEachInvalidByteAsAReplacementCharacter) {
    // An overlong pair and a cut-off sequence both give one mark per byte, not one per sequence.
    EXPECT_EQ(text::codePoints("\xC0\x80z\xE5\x8B"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

}  // namespace
}  // namespace velmora
