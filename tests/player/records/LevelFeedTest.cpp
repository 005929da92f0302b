/*
 * Checks the arithmetic of feeding experience to a unit: the level reached, the bar shown, the
 * reasons to refuse more, and how many items a held button uses. A feed is built from level, total
 * experience and level cap, gain changes it in place, and refusal and fill then read the new
 * state. Experience is a running total, not an amount within the level.
 */
#include <gtest/gtest.h>

#include "player/records/LevelFeed.h"
#include "support/InstallTable.h"

namespace velmora {
namespace {

// Levels 1 to 5 begin at 0, 100, 300, 600 and 1000 experience; there is no level 6.
class LevelFeedTest : public testing::Test {
protected:
    void SetUp() override {
        installTable("config_level", R"([{"id": 1, "heroExp": 0}, {"id": 2, "heroExp": 100}, {"id": 3, "heroExp": 300},
                                         {"id": 4, "heroExp": 600}, {"id": 5, "heroExp": 1000}])");
    }
};

TEST_F(LevelFeedTest, ExperienceClimbsLevelsAndStopsAtTheCap) {
    struct Case {
        const char* what;
        int level, experience, cap, gained;
        int level_after, experience_after, now_exp, curr_need;
        bool filled;
    };
    // Past the cap, 1150 is cut to 600, the start of level 4, so level 3 stays with a full bar of
    // 300 in 300. At the table's end the bar keeps the start and span of level 4: 1100 - 600 = 500
    // of 400.
    const Case kCases[] = {
        {"inside a level", 1, 0, 5, 40, 1, 40, 40, 100, false},
        {"exactly to the next", 1, 0, 5, 100, 2, 100, 0, 200, true},
        {"across two levels", 1, 50, 5, 300, 3, 350, 50, 300, true},
        {"the surplus past the cap is dropped", 2, 150, 3, 1000, 3, 600, 300, 300, true},
        {"to the last row of the table", 3, 300, 9, 800, 5, 1100, 500, 400, true},
    };
    for (const Case& c : kCases) {
        LevelFeed feed(c.level, c.experience, c.cap);
        EXPECT_EQ(feed.refusal(), LevelFeed::Refusal::None) << c.what;
        EXPECT_EQ(feed.gain(c.gained), c.filled) << c.what;
        EXPECT_EQ(feed.level, c.level_after) << c.what;
        EXPECT_EQ(feed.experience, c.experience_after) << c.what;
        EXPECT_EQ(feed.now_exp, c.now_exp) << c.what;
        EXPECT_EQ(feed.curr_need, c.curr_need) << c.what;
    }
}

TEST_F(LevelFeedTest, AFullBarTakesNoMore) {
    EXPECT_EQ(LevelFeed(3, 300, 3).refusal(), LevelFeed::Refusal::OverCap) << "at the cap";
    EXPECT_EQ(LevelFeed(5, 1000, 9).refusal(), LevelFeed::Refusal::Full) << "at the end of the table";
    LevelFeed almost(2, 290, 3);
    almost.gain(10);
    // 290 + 10 lands exactly on the start of level 3, and reaching the cap level is enough for
    // OverCap.
    EXPECT_EQ(almost.level, 3);
    EXPECT_EQ(almost.refusal(), LevelFeed::Refusal::OverCap);
    EXPECT_FLOAT_EQ(LevelFeed(1, 25, 5).fill(), 0.25f);
}

TEST_F(LevelFeedTest, AStepEatsMoreTheLongerItIsHeld) {
    // One a step for the first twenty, then two, three and so on, never more than are held.
    const std::pair<int, int> kEatenAndStep[] = {{0, 1}, {19, 1}, {20, 2}, {29, 2}, {30, 3}, {95, 9}};
    // From twenty on the step is eaten / 10 in whole numbers: 29 gives 2 and 95 gives 9.
    for (const auto& [eaten, step] : kEatenAndStep)
        EXPECT_EQ(LevelFeed::itemsPerStep(eaten, 100), step) << eaten;
    EXPECT_EQ(LevelFeed::itemsPerStep(95, 4), 4);
}

}  // namespace
}  // namespace velmora
