/*
 * Sets up small fights, lets blows or single actions run, and compares the HP, shields, buffs and
 * positions left behind with numbers worked out by hand. A test calls start first, then adds
 * attributes with boost and actions with give, and then calls strike, whose last argument holds
 * fields of the damage row. What is added must be in place before the blow, since the blow reads
 * it. A plain blow takes 100 of a fighter's 1000 HP, and the expected numbers build on that.
 */
#include <set>

#include "battle/core/Field.h"
#include "battle/core/rules/FollowUps.h"
#include "platform/script/ScriptManager.h"
#include "support/LogCapture.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class FightHits : public Field {};

TEST_F(FightHits, TheDamageChain) {
    // The attacker and target texts are attributes for boost, rule goes to strike, and loss is the
    // HP that the target must lose.
    struct Case {
        const char *what, *attacker, *target, *rule;
        double loss;
        const char* attackersAction = "";
        std::string targetsAction;
    };
    // Ratios multiply: 100 * 1.5 * 2 = 300. The defence row gives 240 * 1000 / 2400 = 100.
    // Piercing is taken off the reduction first, so 0.5 - 0.25 leaves 75 of 100. A critical gives
    // 100 * 1.5 = 150, which 21_2;0.2 raises by a fifth to 180. Formulas add to the blow: 100 +
    // 100 * 0.5 + 1000 * 0.1 = 250.
    const Case cases[] = {
        {"ratios", R"("atkR":0.5)", "", R"("skillAtkR":2)", 300},
        {"attack ratio floor", R"("atkR":-0.9)", "", "", 20},
        {"defence: 1000 / (360 * 3.5 + 1140)", "", R"("defenceV":360)", R"("defenceUse":1,"skillAtkR":2.4)", 100},
        {"reduction less piercing", R"("deGetDamageRev":0.25)", R"("getDamageRev":0.5)", "", 75},
        {"a tenth gets through", "", R"("getDamageRev":5)", "", 10},
        {"invulnerable, but for the least hit", "", R"("getDamageRev":11.5)", "", 1},
        {"critical", R"("criOddsV":2,"criMore":0.5)", "", R"("critUse":1)", 150},
        {"forced critical without the odds", R"("criMore":0.5)", R"("deCriV":1)", R"("critUse":1)", 100, "12_2"},
        {"bonus on criticals", R"("criOddsV":2,"criMore":0.5)", "", R"("critUse":1)", 180, "21_2;0.2"},
        {"a miss grazes", "", R"("missOddsV":2)", R"("dexUse":1)", 70},
        {"dodge cancelled", "", R"("missOddsV":2)", R"("dexUse":1)", 100, "46_0.5_-2_1"},
        {"against men", R"("maleAtk":0.5)", R"("maleDef":0.25)", "", 125},
        {"formulas", "", "", R"("moreDamage":"this:{atkV}*0.5|target:{hpMax}*0.1")", 250},
        {"bonus by HP", "", "", "", 130, "16_1;0.5;0.3"},
        {"bonus by skill type", "", "", "", 150, "57_1_0.5"},
        {"lone target", "", "", "", 500, "80_1"},
        {"cut by chance", "", "", "", 60, "", "61_2_0.4"},
        {"bonus for each matching buff of the target", "", "", "", 150, "66_[0-9]+;0.5_0"},
        {"bonus against a shield, which then takes its part", "", R"("shieldV":50)", "", 100, "71_0.5"},
        {"bonus for a skill that the target dreads", "", "", "", 150, "", fmt::format("41_0_{}_0.5", attack)},
        {"reduction by head count", "", "", "", 75, "", "52_2_this.frm.sex=1_0.25"},
        {"no amount", "", "", R"("noDamage":1)", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A new fight for each row keeps the HP and buffs of the row before out of the sum.
        start();
        boost(*left().frm, test.attacker);
        boost(*right().frm, test.target);
        give(left(), test.attackersAction);
        give(right(), test.targetsAction);
        strike(left(), right(), test.rule);
        // HP alone is counted: in the shield row 150 is struck, the shield takes 50, and the loss
        // is 100.
        EXPECT_NEAR(1000 - right().frm->currentHp, test.loss, 1e-4);
    }
}

TEST_F(FightHits, ABlowReadsTheDamageRowOfItsIdAsTheTablesStand) {
    // The first two ids lie 64 apart, so that a look-up kept by its place alone would give one the other's row.
    start(1, 2);
    left().frm->selectSkill = left().frm->getSkills().front();
    const auto loss = [&](Fighter& target, int damageId) {
        const double before = target.frm->currentHp;
        doWithDamage(target, causedBy(&left(), &target, left().frm->selectSkill), damageId);
        return before - target.frm->currentHp;
    };
    installTable("config_damage", R"([{"id":1001,"skillAtkR":1},{"id":1065,"skillAtkR":2}])");
    EXPECT_NEAR(loss(right(0), 1001), 100, 1e-4);
    EXPECT_NEAR(loss(right(1), 1065), 200, 1e-4);
    EXPECT_NEAR(loss(right(0), 1001), 100, 1e-4);
    EXPECT_NEAR(loss(right(1), 1065), 200, 1e-4);
    // Row 1001 goes and 1065 rises from 2 to 3, so a row remembered from the earlier blows would
    // give 200 here. right(1) loses 700 in all and stays alive, so no blow is cut short.
    installTable("config_damage", R"([{"id":1065,"skillAtkR":3}])");
    EXPECT_NEAR(loss(right(1), 1065), 300, 1e-4);
}

TEST_F(FightHits, ElementsCountForBlowsButNotForTicks) {
    start({hero({}, kFireHero)}, {hero({}, kIceHero)});
    // Fire against ice deals 125, and ice against fire 75.
    strike(left(), right());
    strike(right(), left());
    EXPECT_THAT(rightHp(), ElementsAre(875));
    EXPECT_THAT(leftHp(), ElementsAre(925));

    give(right(), "55_0.5");
    // The buff deals its damage as soon as it is put on. 55_0.5 raises 100 to 150, and no quarter
    // is added for the element, so 875 falls to 725.
    putBuff(right(), buff(fmt::format(R"("type":0,"computeTime":0,"damageId":{})", damage())),
            causedBy(&left(), &right()));
    EXPECT_THAT(rightHp(), ElementsAre(725));
}

TEST_F(FightHits, AShareOfABossesHpCountsAsAttack) {
    start({hero()}, {monster(R"("isboss":1)")});
    // For a boss the share multiplies the attack by 30: 0.1 * 30 * 100 adds 300. The plain formula
    // would add a tenth of 1000 HP, 100, and leave 800.
    strike(left(), right(), R"("moreDamage":"target:{hpMax}*0.1")");
    EXPECT_THAT(rightHp(), ElementsAre(600));  // 100 * (1 + 0.1 * 30)
    EXPECT_EQ(battle->model.special, int(FightFeat::DAMAGE_BOSS_BY_HPMAX));
}

TEST_F(FightHits, OnlyTheRollsThatARowAsksForAreDrawn) {
    start();
    const auto draws = [&](std::string rule) { return drawsOf([&] { strike(left(), right(), rule); }); };
    EXPECT_EQ(draws(""), 0);
    EXPECT_EQ(draws(R"("dexUse":1,"critUse":1,"addXiXue":"0.1_0")"), 3);
    // A row without damage saves one of the two rolls that dexUse and critUse ask for.
    EXPECT_EQ(draws(R"("dexUse":1,"critUse":1,"noDamage":1)"), 1);
    // The entry with -1 costs one draw and the entry with 1 costs three, as the further rolls
    // follow a first one that succeeded.
    EXPECT_EQ(draws(fmt::format(R"("addBuff":"{0}_-1,{0}_1")", buff())), 1 + 3);
}

TEST_F(FightHits, ShieldsTakeFirstAndLifeStealAndReflectionGoByTheWhole) {
    start();
    boost(*left().frm, R"("damageChangeHpRev":0.1)");
    boost(*right().frm, R"("damageReturnRev":0.125,"shieldV":30)");
    // Starting at half HP leaves room for the life steal, which would otherwise stop at the full
    // 1000.
    left().frm->currentHp = 500;
    give(right(), "997_2;0.5");
    strike(left(), right(), R"("addXiXue":"0.2_1")");
    EXPECT_EQ(right().frm->currentShield, 0);
    EXPECT_THAT(rightHp(), ElementsAre(930));
    // Life steal is (0.1 + 0.2) * 100 = 30, and 997_2;0.5 sends back 50. All three sums use the
    // whole 100, though the shield let just 70 through.
    EXPECT_THAT(leftHp(), ElementsAre(500 + 30 - (12 + 50)));  // 12.5 rounds to the even 12
}

TEST_F(FightHits, HealingIgnoresDefenceAndStopsAtFull) {
    start(2, 1);
    boost(*left(1).frm, R"("getReDamageRev":-0.5,"defenceV":500)");
    left(1).frm->currentHp = 100;
    // The amount is 100 * 2 + 1000 * 0.2 = 400, which getReDamageRev halves to 200. Defence of 500
    // takes nothing off, so 100 HP becomes 300.
    strike(left(), left(1), R"("type":1,"skillAtkR":2,"defenceUse":1,"moreDamage":"target:{hpMax}*0.2")");
    EXPECT_THAT(leftHp(), ElementsAre(1000, 300));
    strike(left(), left(1), R"("type":1,"skillAtkR":50)");
    EXPECT_THAT(leftHp(), ElementsAre(1000, 1000));
}

TEST_F(FightHits, TeammatesShareDamage) {
    start(1, 3);
    give(right(1), "34_0.4");
    // The guard's 40 is taken off before the link divides the remaining 60 by three.
    give(right(), "37_1");
    strike(left(), right());
    EXPECT_THAT(rightHp(), ElementsAre(980, 940, 980));  // the guard takes 40, and all three 20
}

TEST_F(FightHits, ProtectorsEachTakeAShareOfWhatIsLeft) {
    start(1, 3);
    boost(*right(2).frm, R"("shieldV":10)");
    // The third argument names the protector. The first takes half of 100, the second half of the
    // remaining 50, and the target keeps 25. The shield of right(2) takes 10 of its 25, so it
    // loses 15 HP.
    give(right(), "40_0.5", &right(1));
    give(right(), "40_0.5", &right(2));
    strike(left(), right());
    EXPECT_THAT(rightHp(), ElementsAre(975, 950, 985));
}

TEST_F(FightHits, GuardsThatTakeTooMuchMakeTheLinkHeal) {
    start(1, 2);
    right().frm->currentHp = right(1).frm->currentHp = 500;
    // The struck fighter is a guard too. Both take 60, which is 20 more than the blow, so the link
    // shares out -20 as 10 HP back to each: 500 - 60 + 10 = 450.
    give(right(), "34_0.6");
    give(right(1), "34_0.6");
    give(right(), "37_1");
    strike(left(), right());
    EXPECT_THAT(rightHp(), ElementsAre(450, 450));
}

TEST_F(FightHits, ALinkWithNobodyCountedIsSkipped) {
    start(1, 2);
    right().frm->currentHp = 1;
    // This guard takes the whole 100 with 1 HP left and falls, and the struck right(1) loses
    // nothing.
    give(right(), "34_1_all");
    give(right(1), "37_1");
    strike(left(), right(1));
    EXPECT_TRUE(right().isDie());
    EXPECT_THAT(rightHp(), ElementsAre(0, 1000));
}

TEST_F(FightHits, LastChancesKeepAFighterAtOneHp) {
    start(1, 2);
    give(right(), "25_0.5");
    give(right(1), "7_1");
    // A blow of 9900 would fell either fighter, and the second round tells a chance that still
    // holds, 7_1, from one that does not.
    for (int blows = 0; blows < 2; ++blows)
        for (Fighter* target : battle->rightRoles())
            strike(left(), *target, R"("skillAtkR":99)");
    EXPECT_TRUE(right().isDie());
    EXPECT_THAT(rightHp(), ElementsAre(0, 1));
}

TEST_F(FightHits, AKillSetsOffTheKillersAndTheFallensActions) {
    start(1, 3);
    right().frm->currentHp = 50;
    // Making right(2) the weaker survivor gives the survivors different HP, and it is the one that
    // must end up with the heirloom.
    right(2).frm->currentHp = 900;
    const int mourning = buff(), heirloom = give(right(), "38_1");
    for (const char* action : {"9_2", "18_0.5", "24_2"})
        give(left(), action);
    give(right(), "74_2_-1");
    give(right(1), fmt::format("62_{}", mourning));
    strike(left(), right());

    // Both survivors lose 50, half of the 100 struck, though the fallen had just 50 HP to lose.
    EXPECT_THAT(rightHp(), ElementsAre(0, 950, 850));
    // The -1 is the part of 74_2_-1, so an action of the fallen reaches the killer's team.
    EXPECT_EQ(left().frm->ownTeam->currentMp(), 2 - 1 + 2);
    EXPECT_EQ(battle->model.actFirst(), &left());
    EXPECT_EQ(left().frm->killTargetNum, 1);
    EXPECT_EQ(right(1).frm->getBuffCount(mourning), 1);
    EXPECT_EQ(right(2).frm->getBuffCount(heirloom), 1);
    EXPECT_TRUE(right().frm->buffers().empty());
}

TEST_F(FightHits, PassingABuffOnLeavesTheMainDrawsAloneAndCanPickAny) {
    std::set<int> passed;
    const int first = buff(), last = buff();
    for (int seed = 0; seed < 12; ++seed) {
        start();
        give(left(), "51_1_0");
        left().frm->addBuffById(fmt::format("{},{}", first, last));
        // Reseeding after the setup puts the main sequence at its start. If the choice of the buff
        // drew from it, unit() below would give a later number than a new FightRandom does.
        battle->random.reseed(seed);
        strike(left(), right());
        EXPECT_EQ(battle->random.unit(), FightRandom(seed).unit());
        passed.insert(right().frm->buffers().at(0)->buffId);
    }
    EXPECT_THAT(passed, ElementsAre(first, last));
}

TEST_F(FightHits, BuffsWithoutACauseCanBeStolenAndHandedOver) {
    start(1, 2);
    const int passive = buff(R"("attId":{"atkR":0.5})");
    right().frm->addBuffById(std::to_string(passive));
    DoBuffAction("2_1_3_1", left(), Fighters{&right()});
    // The attack bonus moves with the buff: the robbed fighter is back at 100 and the thief has
    // 100 * 1.5 = 150.
    EXPECT_EQ(right().frm->finalAtk(), 100);
    EXPECT_EQ(left().frm->finalAtk(), 150);
    EXPECT_EQ(left().frm->buffers().at(0)->lastTime, 4);

    DoBuffAction("4_1_1_1", left(), battle->rightRoles());
    EXPECT_EQ(left().frm->finalAtk(), 100);
    EXPECT_EQ(right().frm->buffers(), right(1).frm->buffers());
}

TEST_F(FightHits, ConditionsDecideTheFollowUps) {
    start();
    const int mark = buff(R"("type":0)");
    putBuff(right(), mark, nullptr);
    right().frm->currentHp = 400;
    // The first number picks the side: 6:0.5 holds for the target at 400 of 1000 HP but not for
    // the unhurt attacker. 13 and 14 give opposite answers about the same buff, and the unknown 99
    // does not hold.
    const std::pair<std::string, bool> cases[] = {{"0", true},
                                                  {"1_1", false},
                                                  {"1_2", true},
                                                  {"1_3", false},
                                                  {"2_6:0.5", true},
                                                  {"1_6:0.5", false},
                                                  {"2_8:0.1", true},
                                                  {"2_9", false},
                                                  {"2_11", true},
                                                  {"3_10", true},
                                                  {fmt::format("2_13:{}", mark), true},
                                                  {fmt::format("2_14:{}", mark), false},
                                                  {"1_99", false}};
    for (const auto& [condition, holds] : cases)
        EXPECT_EQ(IsTrigger(condition, left(), Fighters{&right()}, {.IsMiss = true}), holds) << condition;

    right().frm->currentPosition = 100'000;
    strike(left(), right(), R"("condition":"2_11","actionBarChange":"2_2_0.5")");
    EXPECT_EQ(right().frm->currentPosition, 0);
    EXPECT_EQ(left().frm->currentPosition, 100'000);
}

TEST_F(FightHits, AMalformedActionIsLoggedAndTheHitGoesOn) {
    const LogCapture log;
    start();
    // The malformed action is given first, so the 50 extra damage shows that the good one after it
    // still ran.
    give(left(), "45_much");
    give(left(), "45_0.5");
    strike(left(), right());
    EXPECT_THAT(rightHp(), ElementsAre(850));
    EXPECT_THAT(log.messages(), ElementsAre(testing::HasSubstr("45_much")));
}

TEST_F(FightHits, ScriptsChangeAmountsAndAFailingOneChangesNothing) {
    const LogCapture log;
    ScriptManager::instance().reader = [](const std::string& module) {
        if (module == "damages.buff") return "function buff_special_900(buff) return '45_' .. buff.lastTime end";
        return R"(function damage_damage(attacker, target, amount, hit) return amount + attacker.atkV end
                  function final_damage() error('broken') end
                  function role_die(fighter)
                      local known = RoleState_Wait and RoleState_SelectSkill and RoleState_Die and RoleState_Runing
                      if known and fighter.rsm.getCurrentState.name == "die" then
                          fighter.rsm.fsvl.model.coin = fighter.fightIndexId
                      end
                  end)";
    };
    installTable("config_buff", R"([{"id":900,"lastTime":2}])");
    start();
    putBuff(left(), 900, nullptr);
    strike(left(), right());
    // damage_damage adds the attack of 100 before the buff's 45_2 counts: (100 + 100) * (1 + 2) =
    // 600. The error in final_damage leaves that amount as it was.
    EXPECT_THAT(rightHp(), ElementsAre(400));
    strike(left(), right());
    // The second blow fells the target, so role_die runs and stores its number, 20 for the first
    // fighter on the right.
    EXPECT_EQ(battle->model.coin, 20);
    EXPECT_THAT(log.messages(), testing::Each(testing::HasSubstr("broken")));
}

}  // namespace
}  // namespace velmora
