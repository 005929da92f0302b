/*
 * Checks, without server or screen, how ExpeditionVO reads a run out of the JSON text in tmpData
 * and what advanceTo takes from the record that follows a finished level.
 */
#include <gtest/gtest.h>

#include "campaign/expedition/ExpeditionVO.h"
#include "foundation/json/JsonMapper.h"

namespace velmora {
namespace {

ExpeditionVO recordWithRun(const std::string& run) {
    ExpeditionVO record;
    record.tmpData = run;
    return record;
}

TEST(ExpeditionRecord, ReadsTheCarriedHealthOfBothSides) {
    // Blanks before an entry are skipped, and -1 is an id like any other: only the underscore
    // parts it from its health.
    const ExpeditionVO record = recordWithRun(R"({"dieHeros": " -1_0.5000,1001_0", "enemyHeros": " 20_0, 22_0.25"})");
    const CarriedHp own = record.GetDieHerosHp();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own.at(-1), 0.5f);
    EXPECT_EQ(own.at(1001), 0.0f);
    EXPECT_TRUE(hasFallen(own, 1001));
    EXPECT_FALSE(hasFallen(own, 1002)) << "a unit that is not listed is unhurt";

    const CarriedHp enemies = record.GetEnemyHp();
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(enemies.at(22), 0.25f);

    // A blank list, an empty one and a missing one all mean that everybody is unhurt.
    for (const char* run : {R"({"dieHeros": " "})", R"({"dieHeros": ""})", "{}"}) {
        EXPECT_TRUE(recordWithRun(run).GetDieHerosHp().empty()) << run;
        EXPECT_TRUE(recordWithRun(run).GetEnemyHp().empty()) << run;
    }
}

TEST(ExpeditionRecord, AFinishedLevelMovesTheRunOnAndKeepsTheLevelsAndWhatTheResetGave) {
    ExpeditionVO record = recordWithRun(R"({"currentLv": 2, "dieHeros": "1001_0"})");
    record.uid = 7;
    record.data = R"({"lvs": [{"type": 2}]})";
    record.del = JsonMapper::ToObject(R"([{"type": 0, "id": 4, "count": 600}])");
    // Reading the level before the advance matters: a value remembered from the old text would
    // show up in the check for 3.
    ASSERT_EQ(record.currentLv(), 2);

    ExpeditionVO later = recordWithRun(R"({"currentLv": 3, "dieHeros": ""})");
    later.times = 4;
    later.historyPass = 3;
    // Its level list is empty, and uid and del are not set, so a plain copy of the later record
    // would fail the last three checks.
    later.data = R"({"lvs": []})";
    record.advanceTo(later);

    EXPECT_EQ(record.currentLv(), 3) << "the run is read afresh";
    EXPECT_TRUE(record.GetDieHerosHp().empty());
    EXPECT_EQ(record.times, 4);
    EXPECT_EQ(record.historyPass, 3);
    EXPECT_EQ(record.uid, 7);
    EXPECT_EQ(record.levelCount(), 1);
    EXPECT_EQ(record.del.Count(), 1);
}

}  // namespace
}  // namespace velmora
