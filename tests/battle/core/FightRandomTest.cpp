/*
 * Checks that a fight's random source replays a plain MersenneTwister of the same seed twice over,
 * once for main draws and once for aside draws, and that neither kind of draw moves the other.
 */
#include <gtest/gtest.h>

#include "battle/core/FightRandom.h"

namespace velmora {
namespace {

constexpr int kWide = 1 << 30;

TEST(FightRandom, TheSecondSequenceStartsWhereTheMainOneDidAtEachSeeding) {
    FightRandom random(7);
    MersenneTwister main(7), aside(7);
    EXPECT_EQ(random.below(kWide), main.nextBelow(kWide));
    EXPECT_EQ(random.below(kWide), main.nextBelow(kWide));
    for (int draw = 0; draw < 3; ++draw)
        EXPECT_EQ(random.asideBelow(kWide), aside.nextBelow(kWide));
    EXPECT_EQ(random.below(kWide), main.nextBelow(kWide));

    random.reseed(9);
    MersenneTwister reseeded(9);
    // The aside draw now comes first, and the main draw must still give the first number of seed
    // 9.
    EXPECT_EQ(random.asideBelow(kWide), reseeded.nextBelow(kWide));
    EXPECT_EQ(random.below(kWide), MersenneTwister(9).nextBelow(kWide));
    EXPECT_EQ(random.seed(), 9);
}

}  // namespace
}  // namespace velmora
