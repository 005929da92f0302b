/*
 * Runs the two fight score reports on a handful of small tables and checks the name and the full
 * text of the files they write. The fixture points the data folder at a temporary one and installs
 * every table the reports read from, so each test starts from the same stages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/dev/TestAllFightScore.h"
#include "platform/base/Files.h"
#include "platform/engine/Folders.h"
#include "support/InstallTable.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::StartsWith;

class FightScoreReport : public testing::Test {
protected:
    void SetUp() override {
        folders::setData(data.path());
        installTable("config_base", R"([{"id": "monsterLevelGrowth", "value": "1,1.5,2,2.5"}])");
        installTable("config_att", R"([{"id": 1, "hpMaxV": 1000, "atkV": 100, "defenceV": 20}])");
        installTable("config_monster", R"([{"id": 101, "attId": 1, "AIIds": "5"}])");
        installTable("config_monsterAI", R"([{"id": 5, "skillId": 9}])");
        installTable("config_skill", R"([{"id": 9}])");
        // The second monster is not a number. It must be logged as an error while the report still
        // gets its line for the stage.
        installTable("config_monster_group", R"([{"id": 1, "monsterId": "101,oops", "levels": "3,3"}])");
        installTable("config_dungeon", R"([{"id": 11, "monsterGroups": "1,1"}, {"id": 12, "monsterGroups": "1"}])");
        // Chapter 2 stands before chapter 1, so a report sorted by number would fail. The zeros
        // name no stage and must not produce a line, and chapter 1 has no hard stages at all.
        installTable("config_chapter", R"([{"id": 2, "dungeon": "11", "dungeonHard": "0,12"},
                                           {"id": 1, "dungeon": "12,0"}])");
    }

    const TemporaryFolder data;
};

TEST_F(FightScoreReport, ListsEveryStageOfEveryChapterInTableOrder) {
    const LogCapture errors(log::Level::Error);
    const std::filesystem::path normal = TestAllFightScore::showAllFightScore();
    const std::string table = files::read(normal);

    EXPECT_THAT(normal.filename().string(),
                ContainsRegex("^fightScore_normal[0-9]+_[0-9]+_[0-9]+_[0-9]+_[0-9]+_[0-9]+$"));
    // Anchored at both ends, so an extra line for a 0 would not match.
    EXPECT_THAT(table, ContainsRegex("^章_节  战斗能力预估\n2_11    [0-9]+   [0-9]+\n1_12    [0-9]+   [0-9]+\n$"));
    EXPECT_THAT(errors.messages(), testing::Contains(HasSubstr("error:oops")));

    const std::filesystem::path hard = TestAllFightScore::showAllFightScoreHard();
    const std::string hardTable = files::read(hard);
    EXPECT_THAT(hard.filename().string(), StartsWith("fightScore_hard_"));
    EXPECT_THAT(hardTable, ContainsRegex("^名字 战斗力 物攻 魔攻 血量 物防 魔防\n2_12    [0-9]+   [0-9]+\n$"));
}

}  // namespace
}  // namespace velmora
