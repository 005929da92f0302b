/*
 * Checks what happens to teams before and at the start of a wave: numbering, drops, elites,
 * defence line-ups, leader skills and team buffs. The first tests call the setup functions
 * directly and read one value from each fighter. The others install small skill and buff tables,
 * advance a battle until it is fighting and compare attack and buff counts.
 */
#include <gmock/gmock.h>

#include "battle/core/Battle.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/record/FightStatus.h"
#include "battle/core/setup/Teams.h"
#include "driver/LocalFightService.h"
#include "driver/SampleFights.h"
#include "foundation/json/JsonMapper.h"
#include "player/records/RankVO.h"
#include "support/InstallTable.h"
#include "support/SampleTables.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// The field may be a data member, a method or a lambda, since std::invoke takes them all. Values
// come out wave by wave and are stored as int.
template <class Field>
std::vector<int> each(const TeamModel& team, Field field) {
    std::vector<int> values;
    team.forEachFighter([&](FightRoleModel& fighter) { values.push_back(std::invoke(field, fighter)); });
    return values;
}

TEST(FightSetup, FightersAreNumberedOnceAndDropsGoToMonsters) {
    const FightPlan plan = sampleFight("1001,1002,1003", "m1,1005/m1,m2,m3");
    numberFighters(*plan.teamLeft, *plan.teamRight);
    // The second call, with the sides swapped, must leave the numbers alone: the left keeps 10 to
    // 12 and the right 13 to 17.
    numberFighters(*plan.teamRight, *plan.teamLeft);
    EXPECT_THAT(each(*plan.teamLeft, &FightRoleModel::fightIndexId), ElementsAre(10, 11, 12));
    EXPECT_THAT(each(*plan.teamRight, &FightRoleModel::fightIndexId), ElementsAre(13, 14, 15, 16, 17));

    spreadDrops(*plan.teamRight, 400);
    const auto drops = each(*plan.teamRight, &FightRoleModel::dropItems);
    const auto some = testing::Gt(0);
    // The second fighter is the hero 1005 among the monsters and gets nothing; the four monsters
    // share all 400, each with at least one.
    EXPECT_THAT(drops, ElementsAre(some, 0, some, some, some));
    EXPECT_EQ(drops[0] + drops[2] + drops[3] + drops[4], 400);
}

TEST(FightSetup, OnlyAMonsterAtTheHeadOfACrowdsLastWaveIsMadeElite) {
    // A 2 marks the elite and -1 a fighter left as it was. Three monsters are too few and four are
    // enough; with a further wave the mark moves to that wave's head, the fifth value. The monster
    // m65 in the same place is passed over, as are heroes and a tower fight.
    const std::tuple<const char*, FightType, std::vector<int>> cases[] = {
        {"m1,m2,m3", FightType::Hard, {-1, -1, -1}},
        {"m1,m2,m3,m4", FightType::Main, {2, -1, -1, -1}},
        {"m1,m2,m3,m4/m1", FightType::Expedition, {-1, -1, -1, -1, 2}},
        {"m1,m2,m3,m4/m65", FightType::Main, {-1, -1, -1, -1, -1}},
        {"m1,m2,m3,m4", FightType::SkyTower, {-1, -1, -1, -1}},
        {"1001,1002,1003,1004", FightType::Main, {-1, -1, -1, -1}},
    };
    for (const auto& [lineUp, type, expected] : cases) {
        const auto team = sampleTeam(lineUp, false);
        promoteElite(*team, type);
        EXPECT_EQ(each(*team, &FightRoleModel::outSetJingYing), expected) << lineUp;
    }
}

TEST(FightSetup, ADefenceHasAtMostFivePlacesAndTheMainCharacterFillsIn) {
    installSampleTables();
    const auto player = JsonMapper::ToObject(LocalFightService::sampleJob())["info"][0].GetType<RankVO>();
    const auto heroType = [](const FightRoleModel& fighter) { return fighter.hero() ? fighter.hero()->heroType : 0; };
    // Units stand before the semicolon and first skills after it. The unknown 9999 becomes the
    // main character, shown as 0, and the sixth unit falls away. Only two first skills are given,
    // so the other three places get 50.
    player->defence = "1002,9999,1001,2001,1005,1002;1,0";
    EXPECT_THAT(each(*defenceTeam(*player, true), heroType), ElementsAre(1002, 0, 1001, 2001, 1005));
    EXPECT_THAT(each(*defenceTeam(*player, true), &FightRoleModel::__outSetNormalFirst), ElementsAre(1, 0, 50, 50, 50));
    player->defence = "";
    EXPECT_THAT(each(*defenceTeam(*player, true), heroType), ElementsAre(0));
}

class WaveOpening : public testing::Test {
protected:
    void SetUp() override {
        installSampleTables();
        installTable("config_buff", R"([{"id": 1, "lastTime": 9, "superPose": 9, "clearAtEnd": 1},
                                        {"id": 2, "lastTime": 9, "superPose": 9}])");
        // Row 1 gives buff 1 to the team that holds it and buff 2 to its enemies.
        installTable("config_add_buff", R"([{"id": 1, "my_buffs": "1", "enemy_buffs": "2"}])");
    }

    // Gives the fighter a leader skill worth 100 attack and buff 2, with the special text deciding
    // who gets what. The text is pasted into JSON as it is, so it must hold no quotes or
    // backslashes. Both callers make their fighters before this installs its own skill table.
    static void giveLeaderSkill(FightRoleModel& fighter, const std::string& special) {
        installTable("config_skill", R"([{"id": 1, "type": 4, "passiveAttId": {"baseAtt": {"atkV": 100}, "buffs": "2"},
                                          "special": ")" +
                                         special + "\"}]");
        fighter.leaderSkill = std::make_shared<FightSkillModel>();
        fighter.leaderSkill->initMonsterSkill(tables().skillDic.at(1));
    }

    // Needs a battle with a wave still to open; one that is already over would keep this loop
    // running.
    static void open(Battle& battle) {
        while (battle.phase() != Battle::Phase::Fighting)
            battle.advance();
    }
};

TEST_F(WaveOpening, ALeaderSkillGoesByItsFilterAndTheKindOfFight) {
    // The columns are the special text, the kind of fight, the attack gained by leader and
    // follower, and the leader's count of buff 2. The filter sex=2 picks only the follower. An
    // ending of 4 admits FightType::Battle but not Hero, while 999 admits Hero too.
    const std::tuple<const char*, FightType, double, double, int> cases[] = {
        {"2_this.frm.sex=2_999", FightType::Hero, 0, 100, 0},
        {"2_this.frm.sex>0_4", FightType::Hero, 0, 0, 0},
        {"2_this.frm.sex>0_4", FightType::Battle, 100, 100, 0},
        {"0", FightType::Hero, 0, 0, 1},
        // Only three fields make a skill for the team; more or fewer give the leader its own buffs.
        {"2_this.frm.sex>0_999_1", FightType::Hero, 0, 0, 1},
        {"2_999", FightType::Hero, 0, 0, 1},
    };
    for (const auto& [special, type, forHim, forHer, ownBuffs] : cases) {
        const FightPlan plan = sampleFight("1001,1002", "m3");
        FightRoleModel &leader = *plan.teamLeft->fightRoles[0], &follower = *plan.teamLeft->fightRoles[1];
        giveLeaderSkill(leader, special);
        Battle battle({plan.teamLeft, plan.teamRight, 1, FightType::BattleRecord, type});
        // Attack is read before the opening, so the difference is what the opening added.
        const double his = leader.atkV(), hers = follower.atkV();
        open(battle);
        EXPECT_NEAR(leader.atkV() - his, forHim, 1e-9) << special;
        EXPECT_NEAR(follower.atkV() - hers, forHer, 1e-9) << special;
        EXPECT_EQ(leader.getBuffCount(2), ownBuffs) << special;
    }
}

TEST_F(WaveOpening, TeamBuffsComeWithEveryWaveAndTheLeadersGiftOnce) {
    // Level 60 against level 1 lets the left side outlast the first wave, which the second opening
    // depends on.
    const FightPlan plan = sampleFight("1001@60", "m3@1/m3@1");
    plan.teamLeft->addBuffs = {1};
    FightRoleModel& leader = *plan.teamLeft->fightRoles[0];
    giveLeaderSkill(leader, "1_this.frm.sex>0_999");
    const double attack = leader.atkV();
    Battle battle({plan.teamLeft, plan.teamRight, 1, FightType::Battle});
    open(battle);
    // A health share of 0.55 appears as 0.6 in the status, which keeps one decimal.
    leader.currentHp = leader.hpMax() * 0.55;
    EXPECT_EQ(getStatus(*leader.rsm, *battle.rightRoles()[0]->frm, *leader.getSkills()[0]),
              fmt::format("h_1001_0.6,;m_3_1,;{};h_1001_0.6;{};m_3_1", plan.teamLeft->currentMp(),
                          leader.getSkills()[0]->id()));

    while (battle.phase() == Battle::Phase::Fighting)
        battle.advance();
    open(battle);
    // Two openings give the team's buff twice. The monster belongs to the second wave and has met
    // one opening, and the leader's 100 attack is not added again.
    EXPECT_EQ(leader.getBuffCount(1), 2);
    EXPECT_EQ(battle.rightRoles()[0]->frm->getBuffCount(2), 1);
    EXPECT_NEAR(leader.atkV() - attack, 100, 1e-9);
}

TEST_F(WaveOpening, ATeamsBuffListGivesEachBuffItNamesAndPassesOverTheRest) {
    // Empty parts and the x are skipped, but a repeated number counts again: ",1,x,,2,1" gives
    // buff 1 twice and buff 2 once. The trailing comma in "2," adds nothing.
    installTable("config_add_buff", R"([{"id": 1, "my_buffs": ",1,x,,2,1", "enemy_buffs": "2,"}])");
    const FightPlan plan = sampleFight("1001", "m3");
    plan.teamLeft->addBuffs = {1};
    Battle battle({plan.teamLeft, plan.teamRight, 1, FightType::Battle});
    open(battle);
    EXPECT_EQ(plan.teamLeft->fightRoles[0]->getBuffCount(1), 2);
    EXPECT_EQ(plan.teamLeft->fightRoles[0]->getBuffCount(2), 1);
    EXPECT_EQ(battle.rightRoles()[0]->frm->getBuffCount(2), 1);
}

}  // namespace
}  // namespace velmora
