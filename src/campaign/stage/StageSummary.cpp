/*
 * Condenses stage data for display: which monsters appear, and what a sweep brought in. monstersOf
 * feeds the waves to addNewMonsters from last to first; gatherSweepAwards merges the two award
 * lists of each round and passes the entries through addUp.
 */
#include "campaign/stage/StageSummary.h"

#include <algorithm>

#include "campaign/MonsterSlots.h"
#include "campaign/map/ChapterStages.h"
#include "common/rewards/AwardList.h"
#include "foundation/config/ConfigManager.h"

namespace velmora {
namespace {

void addNewMonsters(const config_monster_group& wave, std::vector<StageMonster>& monsters) {
    for (const MonsterSlot& slot : monsterSlots(wave.monsterId, wave.levels)) {
        const Row<config_monster> row = tables().monsterDic.at(slot.id);
        // The first sighting wins and waves are read backwards, so a repeated monster keeps the
        // level it has in its latest wave.
        if (std::ranges::count(monsters, row, &StageMonster::row) == 0) monsters.push_back({row, slot.level});
    }
}

void addUp(const Goods& award, GoodsList& gathered) {
    const auto same = std::ranges::find_if(
        gathered, [&](const Goods& held) { return held.type() == award.type() && held.rowId() == award.rowId(); });
    if (same == gathered.end() || award.type() == ItemType::equip || award.type() == ItemType::rune) {
        gathered.push_back(award);
    } else {
        same->as<ItemVO>()->count += award.as<ItemVO>()->count;
    }
}

}  // namespace

std::vector<StageMonster> monstersOf(const config_dungeon& stage) {
    std::vector<StageMonster> monsters;
    const std::vector<int> waves = ChapterStages::idsOf(stage.monsterGroups);
    for (auto wave = waves.rbegin(); wave != waves.rend(); ++wave)
        if (*wave != 0) addNewMonsters(*tables().monsterGroupDic.at(*wave), monsters);
    // Waves of 1, 2 then 3 then 4, 5 were read as 4, 5, 3, 1, 2; turning round all but the first
    // gives 4, 2, 1, 3, 5. The check is needed because begin() + 1 is out of range for an empty
    // list.
    if (!monsters.empty()) std::reverse(monsters.begin() + 1, monsters.end());
    return monsters;
}

GoodsList gatherSweepAwards(const JsonData& rounds) {
    GoodsList gathered;
    for (const JsonData& round : rounds.elements())
        for (const Goods& award : mergeAwards(round["startRet"]["commonAward"], round["finishRet"]["awards"]))
            addUp(award, gathered);
    return gathered;
}

}  // namespace velmora
