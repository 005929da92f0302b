/*
 * Checks the campaign's rules without opening a screen: how progress texts are read, how stars are
 * judged, which drops a sweep shows, when activities open, which stories a stage tells and how
 * monster lists are split. The tests hand small texts or rows to one rule and compare what comes
 * back, often through a table of cases whose index is printed on failure. The calendar and story
 * rules also read shared state, the server clock, DungeonModel and FightController, so their tests
 * set it first.
 */
#include <gtest/gtest.h>

#include "campaign/DungeonController.h"
#include "campaign/DungeonMainModel.h"
#include "campaign/DungeonModel.h"
#include "campaign/MonsterSlots.h"
#include "campaign/StageStars.h"
#include "campaign/UserDungeonVO.h"
#include "foundation/config/rows/CampaignRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/time/TimeFormatUtil.h"

namespace velmora {
namespace {

TEST(CampaignRules, StarTextsBecomeCells) {
    UserDungeonVO record;
    record.dungeon_star = R"({"1":"3_1,2_6","2":"5","3":"0_2","4":"2__4","5":"1_x,7_99,-8"})";
    // Cell 0 holds the stars, kept within 1 to 3: "5" becomes 3 and "0" becomes 1. A number n of
    // the second part lands in cell n, one of the third part in cell 6 + n, so "3_1,2_6" fills
    // cells 1, 2 and 12. What is no number or lies outside 1 to 6 is skipped, and stage 6, which
    // has no text, stays all zero.
    const std::pair<int, UserDungeonVO::StarCells> cases[]{
        {1, {3, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6}}, {2, {3}}, {3, {1, 0, 2}},
        {4, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}},       {5, {1}}, {6, {}}};
    for (const auto& [stage, cells] : cases)
        EXPECT_EQ(record.GetStar(stage), cells) << stage;
    EXPECT_EQ(record.fast_finish_round(1), -1);
    EXPECT_FALSE(record.isGotAwards(3, 1, 15));
}

// A progress whose JSON texts do not read is refused whole, so that the campaign keeps the one it had: read later, the
// text threw in whatever screen asked, a fight's scene among them.
TEST(CampaignRules, AProgressWhoseTextsDoNotReadIsRefused) {
    // Starts from a record that reads well and spoils at most one member, so a refusal can only
    // come from that member.
    const auto progress = [](std::string_view member, std::string_view text) {
        JsonData record = JsonMapper::ToObject(R"({"uid": 7, "dungeon": 1022, "dungeon_hard": 2014})");
        if (!member.empty()) record.set(std::string(member), std::string(text));
        return UserDungeonVO::readFrom(record);
    };
    EXPECT_TRUE(progress("", ""));
    EXPECT_TRUE(progress("dungeon_star", R"({"1022": "3__1,2"})"));
    for (const char* member : {"dungeon_star", "star_award", "dungeon_finish_round", "specialDungeon",
                               "dungeon_hard_fight_times", "random_dungeon"})
        EXPECT_FALSE(progress(member, R"(["3__1,2","2026":)")) << member;
    EXPECT_FALSE(UserDungeonVO::readFrom(JsonData()));
}

TEST(CampaignRules, ConditionsAreJudgedInOrder) {
    const FightSummary fight{.fallen = 1, .rounds = 11, .units = {RoleAttackType::Fire, RoleAttackType::Fire}};
    // Each condition met adds a star to the first, and judging ends at the first that fails: in
    // the second case 11 rounds exceed 10, so the fallen are not counted although 1 is within 5.
    // Type 7 is unknown and counts as not met.
    const struct {
        int firstType, firstValue, secondType, secondValue, stars;
        const char* met;
    } cases[]{{1, 1, 2, 11, 3, "1,2"}, {2, 10, 1, 5, 1, ""}, {6, 3, 4, 2, 3, "6,4"}, {3, 2, 6, 3, 2, "3"},
              {5, 2, 6, 2, 3, "5,6"},  {5, 3, 1, 5, 1, ""},  {1, 1, 7, 0, 2, "1"}};

    for (const auto& each : cases) {
        JsonData result;
        judgeStars(JsonData::array({JsonData::object({{"type", each.firstType}, {"value", each.firstValue}}),
                                    JsonData::object({{"type", each.secondType}, {"value", each.secondValue}})}),
                   fight, result);
        EXPECT_EQ(result["star"].toInt(), each.stars) << &each - cases;
        EXPECT_EQ(metConditions(result), each.met);
    }
}

TEST(CampaignRules, ASweepShowsOnlyTheDropsThatCameAndAlwaysExperienceAndGold) {
    JsonData rounds = JsonMapper::ToObject(R"([{
        "startRet": {"commonAward": [{"type": 0, "id": 3, "count": 5}, {"type": 0, "id": 1005, "count": 1},
                                     {"type": 1, "id": 2004, "count": 1}, {"type": 1, "id": 1006, "count": 1}]},
        "finishRet": {"awards": [{"type": 0, "data": {"id": 9, "itemType": 1005, "count": 1}},
                                 {"type": 0, "data": {"id": 10, "itemType": 1006, "count": 1}}]}}])");
    // The list is changed in place. An entry stays if its id equals some award's itemType, and 3
    // stays without any match; one that did not come leaves an absent place, so the count is still
    // 4 and later indexes hold.
    DungeonMainModel::instance().DealWithAwards(rounds);
    const JsonData drops = rounds[0]["startRet"]["commonAward"];
    ASSERT_EQ(drops.Count(), 4);
    EXPECT_EQ(drops[0]["id"].toInt(), 3);
    EXPECT_EQ(drops[1]["id"].toInt(), 1005);
    EXPECT_TRUE(drops[2].isAbsent()) << "Equipment 2004 did not come.";
    EXPECT_EQ(drops[3]["id"].toInt(), 1006) << "Only the id is compared.";
}

TEST(CampaignRules, ActivitiesOpenByDateWeekdayAndHour) {
    constexpr int kWednesdayAtTwo = 1'704'290'400;
    TimeFormatUtil::setServerTime(kWednesdayAtTwo);
    const std::string past = "2020-01-01 00:00:00", now = "2024-01-03 14:00:00", future = "2030-01-01 00:00:00";
    const DungeonMainModel calendar;

    // Hours are read in pairs, 10 to 12 and 13 to 15, and 14:00 falls into the second. The closing
    // hour is already shut, as the next case shows. Weekday 7 means every day, no hours mean all
    // day, and the start date counts as open while the end date does not.
    EXPECT_TRUE(calendar.IsActivityOpen(past, future, "3", "10,12,13,15"));
    EXPECT_FALSE(calendar.IsActivityOpen(past, future, "3", "10,14"));
    EXPECT_FALSE(calendar.IsActivityOpen(past, future, "1,2", ""));
    EXPECT_TRUE(calendar.IsActivityOpen(now, future, "7", ""));
    EXPECT_FALSE(calendar.IsActivityOpen(past, now, "7", ""));
}

TEST(CampaignRules, AStageTellsItsStoriesOnlyAsTheNextOnTheNormalTrack) {
    config_dungeon stage;
    stage.id = 1014;
    DungeonModel& campaign = DungeonModel::instance();
    const struct {
        std::string stories;
        int progress;
        FightType type;
        std::vector<int> told;
    } cases[]{{"7,x,9", 1014, FightType::Main, {7, 9}},
              {"7", 1015, FightType::Main, {}},
              {"7", 1014, FightType::Hard, {}},
              {"", 1014, FightType::Main, {}}};
    for (const auto& each : cases) {
        stage.storyId = each.stories;
        campaign.userDungeonVO = std::make_shared<UserDungeonVO>();
        campaign.userDungeonVO->dungeon = each.progress;
        FightController::instance().currFightType = each.type;
        EXPECT_EQ(DungeonController::storiesFor(stage), each.told) << &each - cases;
    }
    // Both singletons outlive the test, so the progress and the fight type are put back for the
    // tests that follow.
    campaign.forgetProgress();
    FightController::instance().currFightType = FightType::None;
}

TEST(CampaignRules, MonsterListsSkipEmptyPlacesAndKeepTheirSlots) {
    // A level is found by the monster's place in the list, not by its rank among the monsters
    // kept: 102 stands at place 4 and takes the fifth level, 7.
    const auto slots = monsterSlots("0,101,,x,102", "1,5,1,1,7");
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(std::tie(slots[0].slot, slots[0].id, slots[0].level), std::tuple(1, 101, 5));
    EXPECT_EQ(std::tie(slots[1].slot, slots[1].id, slots[1].level), std::tuple(4, 102, 7));
    EXPECT_TRUE(monsterSlots("", "").empty());
    EXPECT_THROW(monsterSlots("101,102", "5"), std::exception) << "The second monster has no level.";

    EXPECT_EQ(elementIconOf(1), "sh_wuli");
    EXPECT_EQ(elementIconOf(6), "sh_shensheng");
    for (const int unknown : {0, -3, 7, 40})
        EXPECT_EQ(elementIconOf(unknown), "") << unknown;
}

}  // namespace
}  // namespace velmora
