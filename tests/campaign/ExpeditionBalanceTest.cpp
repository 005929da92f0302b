#include <gtest/gtest.h>

#include <algorithm>

#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/setup/ComputedFight.h"
#include "driver/SampleFights.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "support/CampaignParty.h"
#include "support/SampleTables.h"

namespace velmora {
namespace {

constexpr int kSeeds = 6;
constexpr int kFightLevel = 1;
/// A fight that runs out of turns costs neither side anybody, and a player gives up after so many.
constexpr int kTriesPerLevel = 5;

JsonData sampleRows(std::string_view table) {
    return JsonMapper::ToObject(files::read(sampleTableFolder() / (std::string(table) + ".json")));
}

int unlockLevel() {
    for (const JsonData& row : sampleRows("config_module").elements())
        if (row["name"].toText() == "Expedition") return row["lvOrId"].toInt();
    throw KeyError("The expedition has no unlock level");
}

/// A unit or a monster, and the share of its health that it carries from fight to fight.
struct Carried {
    std::string fighter;
    float health = 1;
};

std::shared_ptr<TeamModel> teamOf(const std::vector<Carried>& members, bool isLeft) {
    std::vector<std::string> names;
    for (const Carried& member : members)
        names.push_back(member.fighter);
    auto team = sampleTeam(text::join(names, ","), isLeft);
    for (std::size_t index = 0; index < members.size(); ++index)
        team->fightRoles.at(index)->initHp = members[index].health;
    return team;
}

/// Keeps the living with what health they have left.
std::vector<Carried> survivors(const std::vector<Carried>& before, const TeamModel& after) {
    std::vector<Carried> living;
    for (std::size_t index = 0; index < before.size(); ++index)
        if (const FightRoleModel& fighter = *after.fightRoles.at(index); !(fighter.rsm && fighter.rsm->isDie()))
            living.push_back({before[index].fighter, float(fighter.hpPrecent())});
    return living;
}

std::vector<Carried> guardsOf(const JsonData& plan, int playerLevel) {
    const int level = std::max(1, playerLevel * plan["strength"].toInt() / 100);
    std::vector<Carried> guards;
    for (const std::string& id : text::split(plan["monsterId"].toText(), ','))
        guards.push_back({fmt::format("m{}@{}", id, level)});
    return guards;
}

/// Plays one run as a player does: each level again and again until it falls, the whole party has or the player tires.
int levelsClearedInOneRun(const Party& party, int seed) {
    std::vector<Carried> own;
    for (const std::string& unit : text::split(party.lineUp(), ','))
        own.push_back({unit});
    int mp = -1, cleared = 0;
    for (const JsonData& row : sampleRows("config_expedition").elements()) {
        const JsonData plan = JsonMapper::ToObject(row["data"].toText());
        if (plan["type"].toInt() == kFightLevel) {
            std::vector<Carried> guards = guardsOf(plan, party.level());
            for (int tries = 0; tries < kTriesPerLevel && !own.empty() && !guards.empty(); ++tries) {
                const auto left = teamOf(own, true), right = teamOf(guards, false);
                left->initMp = mp;
                BattleSetup setup{.teamLeft = left, .teamRight = right, .seed = seed++, .ftype = FightType::Expedition};
                prepareFight(setup, nullptr);
                // The fallen are told by their state, which lasts only as long as the battle.
                Battle battle(std::move(setup));
                battle.placeFighters();
                battle.runIn();
                battle.finishRunIn();
                battle.setAuto(true);
                battle.startFight();
                battle.runToEnd();
                own = survivors(own, *left);
                guards = survivors(guards, *right);
                mp = left->currentMp();
            }
            if (!guards.empty()) return cleared;
        }
        ++cleared;
    }
    return cleared;
}

/// A player who has just unlocked the expedition gets past its first box on most days, and not to its end at once.
TEST(ExpeditionBalance, APlayerWhoHasJustUnlockedItGetsPastTheFirstBox) {
    installSampleRules();
    Party party;
    for (const auto& chapter : tables().chapterDic.rows()) {
        if (chapter->tag != 0) continue;
        for (const std::string& id : text::split(chapter->dungeon, ','))
            if (party.level() < unlockLevel()) party.win(*tables().dungeonDic.at(parseInt(id)));
    }
    ASSERT_GE(party.level(), unlockLevel()) << party.lineUp();

    const int levels = sampleRows("config_expedition").Count();
    int pastTheFirstBox = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const int cleared = levelsClearedInOneRun(party, seed * 100);
        pastTheFirstBox += cleared >= 3;
        EXPECT_LT(cleared, levels) << party.lineUp();
    }
    EXPECT_GE(pastTheFirstBox, kSeeds / 2) << party.lineUp();
}

}  // namespace
}  // namespace velmora
