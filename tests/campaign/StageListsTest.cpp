/*
 * Checks, without a scene or a server, how stage rows and sweep replies become the lists that a
 * player sees: open stages, possible drops, monsters and gathered awards. Inputs are built by
 * hand, and where the code looks ids up, the test first installs small tables in the shared
 * tables(). The comparisons cover order as well as content.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "campaign/activity/DungeonListVL.h"
#include "campaign/stage/StageDrop.h"
#include "campaign/stage/StageSummary.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "player/records/UserEquipVO.h"

namespace velmora {
namespace {

using testing::ElementsAre;

TEST(VisibleStages, ShowWhatIsOpenAndOneLockedStage) {
    struct Case {
        bool isGrouped;
        std::set<int> barred, cleared;
        std::vector<int> open;
        // 0 means that no locked stage is shown.
        int locked;
    };
    // In turn, clearing a stage opens the next: with 2 barred but cleared, 3 is open and 2 is the
    // locked one. In groups of three, one cleared stage opens the next group, so clearing 2 opens
    // 4 to 6 and leaves 7 locked. With 5 barred the grouped list ends there, and 6 is not shown.
    const Case cases[] = {
        {false, {}, {}, {1}, 2},           {false, {2}, {1, 2}, {1, 3}, 2},
        {true, {}, {}, {1, 2, 3}, 4},      {true, {}, {2}, {1, 2, 3, 4, 5, 6}, 7},
        {true, {5}, {1}, {1, 2, 3, 4}, 5}, {true, {}, {3, 4}, {1, 2, 3, 4, 5, 6, 7}, 0},
    };
    for (const Case& test : cases) {
        // The pointer difference is the case's index, which works because test refers to the
        // array's own element.
        SCOPED_TRACE(&test - cases);
        const VisibleStages visible = (test.isGrouped ? VisibleStages::inGroups : VisibleStages::inTurn)(
            {1, 2, 3, 4, 5, 6, 7}, [&](int id) { return test.barred.contains(id); },
            [&](int id) { return test.cleared.contains(id); });
        EXPECT_EQ(visible.open, test.open);
        EXPECT_EQ(visible.locked, test.locked);
    }
}

TEST(StageDrop, ReadsCountsRangesAndPieces) {
    config_dungeon stage;
    stage.showDrop = "0";
    EXPECT_TRUE(StageDrop::listOf(stage).empty());

    // The third number is the upper bound and the fourth the lower: 5_2 reads "2 ~ 5", while 2_5
    // is no range and shows just 2. For type 1, three fields give an item with a count, and a
    // fourth makes it equipment of that evolve level, without an amount.
    stage.showDrop = "0_7,0_7_5_2,0_7_2_5,1_9_1,1_9_1_3";
    const std::vector<StageDrop> drops = StageDrop::listOf(stage);
    std::vector<std::string> amounts;
    std::ranges::transform(drops, std::back_inserter(amounts), &StageDrop::amount);
    ASSERT_THAT(amounts, ElementsAre("", "2 ~ 5", "2", "1", ""));
    EXPECT_TRUE(drops[3].goods.as<ItemVO>());
    EXPECT_EQ(drops[4].goods.as<UserEquipVO>()->evolveLevel, 3);
}

TEST(StageSummary, AMonsterAfterAnEmptySlotKeepsItsOwnLevel) {
    tables().install("config_monster", JsonMapper::ToObject(R"([{"id": 1}, {"id": 2}, {"id": 3}])"));
    // The 0 in the second group is an empty slot that still takes up a level, so monster 3 has
    // level 9, not 0. Monster 2 stands in both groups, at 5 and at 8, and is listed once, at 8.
    tables().install("config_monster_group", JsonMapper::ToObject(R"([{"id": 1, "monsterId": "1,2", "levels": "4,5"},
                                                                      {"id": 2, "monsterId": "0,3,2", "levels": "0,9,8"}])"));
    config_dungeon stage;
    stage.monsterGroups = "1,2";
    std::vector<std::pair<int, int>> shown;
    for (const StageMonster& monster : monstersOf(stage))
        shown.emplace_back(monster.row->id, monster.level);
    EXPECT_THAT(shown, ElementsAre(std::pair(3, 9), std::pair(1, 4), std::pair(2, 8)));
}

TEST(StageSummary, SweptAwardsAddUpOnlyWithinTheirType) {
    tables().install("config_equip", JsonMapper::ToObject(R"([{"id": 9}])"));
    // Item and gem share the id 7 and must stay apart, and the null entry is passed over.
    const JsonData round = JsonMapper::ToObject(
        R"({"startRet": {"commonAward": [{"type": 0, "id": 7, "count": 2}, null, {"type": 5, "id": 7, "count": 1},
                                         {"type": 1, "id": 9, "count": 1}]}})");
    JsonData rounds;
    // The same round twice doubles the counts: 2 + 2 items and 1 + 1 gems.
    rounds.Add(round);
    rounds.Add(round);
    const GoodsList awards = gatherSweepAwards(rounds);
    std::vector<std::pair<ItemType, int>> kinds;
    for (const Goods& award : awards)
        kinds.emplace_back(award.type(), award.rowId());
    // Each piece of equipment stays a piece of its own.
    ASSERT_THAT(kinds, ElementsAre(std::pair(ItemType::item, 7), std::pair(ItemType::gem, 7),
                                   std::pair(ItemType::equip, 9), std::pair(ItemType::equip, 9)));
    EXPECT_EQ(awards[0].as<ItemVO>()->count, 4);
    EXPECT_EQ(awards[1].as<ItemVO>()->count, 2);
}

}  // namespace
}  // namespace velmora
