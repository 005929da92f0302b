#include <gmock/gmock.h>

#include <cstdlib>

#include "battle/core/setup/ComputedFight.h"
#include "driver/SampleFights.h"
#include "platform/base/Encodings.h"
#include "support/SampleTables.h"

namespace velmora {
namespace {

// Players keep records, so the rules must go on giving the same fights. These are stored together with the tables they
// were fought with, which leaves the sample tables free to change. After a deliberate change of the rules, run the
// test once with VELMORA_RERECORD=1.

struct StoredFight {
    const char *name, *left, *right;
};

constexpr StoredFight kFights[] = {
    {"arena", "blade@50,1002@50,1005@50,2001@50,3013@50", "bow@50,1006@50,2005@50,3003@50,3014@50"},
    {"guards", "1001@40,1004@40,1007@40,2006@40,3007@40", "staff@40,1008@40,2003@40,2004@40,3002@40"},
    {"tricks", "1003@60,2007@60,2009@60,3004@60", "3005@60,3006@60,3008@60,2001@60"},
    {"waves", "1001@30,1002@30,1003@30,2001@30", "m1@30,m4@30,m7@30/m6@30,m9@30,m10@30/m21@40,m8@30"},
};

constexpr const char* kTables[] = {"add_buff",  "att",       "base",  "buff",         "coordinates",       "damage",
                                   "equip",     "equip_att", "hero",  "level",        "hero_relationship", "monster",
                                   "monsterAI", "role",      "skill", "skill_display"};

std::filesystem::path stored(const std::string& name) {
    return folders::project() / "tests/fixtures/records" / name;
}

void recordAfresh() {
    JsonData frozen = JsonData::object();
    for (const std::string table : kTables)
        frozen.set("config_" + table,
                   JsonMapper::ToObject(files::read(sampleTableFolder() / ("config_" + table + ".json"))));
    files::write(stored("tables.json.gz"), gzip(frozen.ToJson()));
    for (const auto& [name, left, right] : kFights) {
        const FightPlan plan = sampleFight(left, right);
        files::write(stored(name), computeFight({plan.teamLeft, plan.teamRight, 7, FightType::Hero}).record);
    }
}

TEST(StoredRecords, StillReplay) {
    if (std::getenv("VELMORA_RERECORD")) return recordAfresh();

    for (const auto& [table, rows] : JsonMapper::ToObject(gunzip(files::read(stored("tables.json.gz")))).members())
        tables().install(table, rows);
    for (const StoredFight& fight : kFights) {
        const ReplayReport replay = checkRecord(files::read(stored(fight.name)));
        EXPECT_EQ(replay.mismatches, 0) << fight.name;
        EXPECT_TRUE(replay.result) << fight.name;
    }
}

}  // namespace
}  // namespace velmora
