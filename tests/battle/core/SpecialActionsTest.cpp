/*
 * Runs the coded special actions that buffs carry, such as "14_B", through the moments that
 * trigger them: the start of a fight, round starts and ends, blows, dodges, heals and deaths. A
 * table-driven check() covers one action at a time and compares buffs, MP and HP on both sides,
 * while separate tests deal with order, limits, random draws and the turn queue. The last tests
 * call the target picker and the after-hit bar and buff changes directly. Chances are written as 2
 * for certain and 0 for never, which keeps results independent of the draws.
 */
#include "battle/core/Field.h"
#include "battle/core/rules/FollowUps.h"
#include "battle/core/rules/SpecialActions.h"
#include "battle/core/rules/Targets.h"
#include "platform/base/Text.h"
#include "support/LogCapture.h"

namespace velmora {
namespace {

using testing::ElementsAre;

/// Two against two. The first on the left, with half its HP, carries the action; "B" in it stands for a marker buff.
class FightActions : public Field {
protected:
    using Moment = std::function<void()>;
    // The defaults describe a fight in which nothing happened, so a case names just what its
    // action or moment changes. The order of the fields matters, since many cases are written by
    // position.
    struct Case {
        std::string action;
        Moment moment;
        /// The markers on each fighter, the left side first.
        std::vector<int> markers = {0, 0, 0, 0};
        int mp = 2;
        double hp = 500;
        std::vector<double> enemyHp = {1000, 1000};
    };

    void check(const std::vector<Case>& cases) {
        // Lives across all cases, so a message logged during one of them fails the test at the
        // end.
        const LogCapture log;
        for (const Case& test : cases) {
            SCOPED_TRACE(test.action);
            // A fresh fight and a fresh marker row for every case keep counts from carrying over.
            // The moments capture the fixture and call left() and right() when they run, so they
            // act on the fight started here.
            const int marker = buff();
            start(heroes(2), {hero({skill(R"("skillRange":1)")}), hero({}, kFireHero)});
            left().frm->currentHp = 500;
            give(left(), text::replaceAll(test.action, "B", std::to_string(marker)));
            test.moment();

            std::vector<int> markers;
            for (const Fighter* fighter : {&left(0), &left(1), &right(0), &right(1)})
                markers.push_back(fighter->frm->getBuffCount(marker));
            EXPECT_EQ(markers, test.markers);
            EXPECT_EQ(left().frm->ownTeam->currentMp(), test.mp);
            EXPECT_EQ(leftHp()[0], test.hp);
            EXPECT_EQ(rightHp(), test.enemyHp);
        }
        EXPECT_THAT(log.messages(), testing::IsEmpty());
    }
};

TEST_F(FightActions, AtTheStartOfTheFight) {
    // Both passes run in their fixed order, because an action may belong to either of them.
    const Moment opening = [&] {
        FightStartSpecialAction(left());
        FightStartSpecialActionSecond(left());
    };
    // The first field after the code picks a group and the next may filter it. Group 6 is
    // everyone, and the sex=1 filter leaves out the fire hero on the right. Code 70 instead puts
    // its markers on the carrier, two here.
    check({{"14_B", opening, {1, 1, 0, 0}},
           {"14_6_this.frm.sex=1_B", opening, {1, 1, 1, 0}},
           {"77_4_this.frm.sex=2_B", opening, {0, 0, 0, 1}},
           {"70_0_this.frm.sex=1_B", opening, {2, 0, 0, 0}},
           {.action = "56_3", .moment = opening, .mp = 5},
           {.action = "63_1_2_2", .moment = opening, .mp = 5}});
}

TEST_F(FightActions, OverThreeRounds) {
    // nextRound() comes first, so the fighter's counter reads 1, 2 and 3 when the actions run.
    // "28_B_2" therefore lands once, in round 2, and "19_2;B;2" gives two copies in each of the
    // three rounds, 6 in all.
    const Moment rounds = [&] {
        for (int round = 0; round < 3; ++round) {
            left().frm->nextRound();
            roundStartSpecialAction(left());
            roundEndSpecialAction(left());
        }
    };
    // For the heal in the second case, 500 and 540 of 1000 HP are below 0.55 and bring 40 each;
    // 580 is above it, so the third round brings nothing.
    check({{.action = "13_2;1;2", .moment = rounds, .mp = 4},
           {.action = "22_0.55;0.5", .moment = rounds, .hp = 580},  // twice, capped at 0.4 of the granter's attack
           {"28_B_2", rounds, {1, 0, 0, 0}},
           {"19_2;B;2", rounds, {6, 0, 0, 0}}});
}

TEST_F(FightActions, OnStriking) {
    const Moment blow = [&] { strike(left(), right()); };
    // Odds of 2 make the critical certain.
    const Moment critical = [&] {
        boost(*left().frm, R"("criOddsV":2)");
        strike(left(), right(), R"("critUse":1)");
    };
    // A tenfold blow takes at least the whole 1000 HP of the target, where a plain one takes 100.
    const Moment killing = [&] { strike(left(), right(), R"("skillAtkR":10)"); };
    const std::vector<double> struck{900, 1000}, slain{0, 1000};
    // "64_0.5_0" passes half of the 100 damage to the other enemy. "67_1_1" needs two blows to
    // show: 100 and then 200 are lost, leaving 700. A marker for group 4 after a kill goes to the
    // surviving enemy alone.
    check({{.action = "20_2;1", .moment = blow, .mp = 3, .enemyHp = struck},
           {.action = "36_2;B_1,B_1", .moment = blow, .markers = {0, 0, 2, 0}, .enemyHp = struck},
           {.action = "58_1_B", .moment = blow, .markers = {0, 0, 1, 0}, .enemyHp = struck},
           {.action = "64_0.5_0", .moment = blow, .enemyHp = {900, 950}},
           {.action = "6_0.01", .moment = blow, .enemyHp = {850, 1000}},
           {.action = "67_1_1", .moment = [&] { blow(), blow(); }, .enemyHp = {700, 1000}},
           {.action = "2_0.5", .moment = critical, .hp = 550, .enemyHp = struck},
           {.action = "10_0.25", .moment = killing, .hp = 750, .enemyHp = slain},
           {.action = "44_4_B", .moment = killing, .markers = {0, 0, 0, 1}, .enemyHp = slain},
           {.action = "65_1_2_2", .moment = killing, .mp = 5, .enemyHp = slain}});
}

TEST_F(FightActions, OnBeingStruckHealedOrKilled) {
    const Moment blow = [&] { strike(right(), left()); };
    // A dodge softens the blow instead of cancelling it: 70 HP are lost, not 100. That gives 430
    // in the dodge cases, and 500 - 70 + 125 = 555 where 0.125 of the maximum is healed.
    const Moment dodged = [&] {
        boost(*left().frm, R"("missOddsV":2)");
        strike(right(), left(), R"("dexUse":1)");
    };
    const Moment healed = [&] { strike(left(1), left(), R"("type":1)"); };
    // In the third case both blows leave the carrier under 0.45, at 400 and then 300 HP, yet the
    // markers come once. "72_0.05" lets the blow take 50, which is 0.05 of the 1000 HP, and
    // "42_0.5" sends half of the 100 back to the striker.
    check({{"23_2_B_3", blow, {0, 0, 1, 0}, 2, 400},
           {"36_5;B_1", blow, {0, 0, 1, 0}, 2, 400},
           {"53_0.45_2_B", [&] { blow(), blow(); }, {1, 1, 0, 0}, 2, 300},
           {.action = "72_0.05", .moment = blow, .hp = 450},
           {.action = "42_0.5_1_-1_hit_204", .moment = blow, .hp = 400, .enemyHp = {950, 1000}},
           {"1_B_5_1", dodged, {1, 1, 0, 0}, 2, 430},
           {.action = "59_0.125", .moment = dodged, .hp = 555},
           {"47_3_B", healed, {0, 1, 0, 0}, 2, 600},
           {"54_1_B", healed, {1, 0, 0, 0}, 2, 600},
           {"73_4_1_B", [&] { kill(left()); }, {0, 0, 1, 1}}});
}

TEST_F(FightActions, ABuffThatHealsAsItLandsDoesNotAnswerItself) {
    start();
    // This buff heals at the moment it is added, and being healed is just what makes code 54 add
    // it. Without a stop the two would go on triggering each other; one copy shows that they do
    // not.
    const int mend = buff(fmt::format(R"("computeTime":0,"damageId":{})", damage(R"("type":1)")));
    give(left(), fmt::format("54_1_{}", mend));
    heal(left(), 1);
    EXPECT_EQ(left().frm->getBuffCount(mend), 1);
}

TEST_F(FightActions, TeammatesFollowANormalAttack) {
    start(3, 1);
    give(left(1), "999_2");
    give(left(2), "39_2_1");
    playTurn(left());
    // The helper is given the enemy who was struck as the one to attack.
    EXPECT_EQ(left(1).frm->assistFor.get(), &right());
    EXPECT_TRUE(battle->model.isInAct(left(0))) << "a full bar queues the one who attacked";
    EXPECT_FALSE(battle->model.isInAct(left(2)));
}

TEST_F(FightActions, LosingTheLastWardToAHitGivesAReturnAttack) {
    start();
    // Two copies of the ward are added at once, and each blow uses up one. The return attack waits
    // for the last copy, so nothing is set after the first blow; after the second the carrier is
    // also put at the head of the queue.
    left().frm->addBuffById(fmt::format("{0},{0}", buff(R"("specialAction":"79_1","disappear":4)")));
    strike(right(), left());
    EXPECT_FALSE(left().frm->assistFor);
    strike(right(), left());
    EXPECT_EQ(left().frm->assistFor.get(), &right());
    EXPECT_EQ(battle->model.actFirst(), &left());
}

TEST_F(FightActions, PayingMpMayChangeTheZoneAndAWaivedCostDoesNot) {
    const int blessing = buff(), spell = skill(R"("type":2,"mpMax":1)");
    installTable("config_base", fmt::format(R"([{{"id":"heroZone","value":{{"FIRE":{{"buff":{}}}}}}}])", blessing));
    // The side has 2 MP. The first turn pays 1 and opens the FIRE zone, whose buff reaches the
    // fire hero but not the plain one. The second turn is free through "5_2", so the MP stays at 1
    // and no second blessing is added.
    start({hero({spell}, kFireHero), hero({}, kFireHero), hero()}, {hero()});
    give(left(), "68_2");
    playTurn(left());
    give(left(), "5_2");
    playTurn(left());
    EXPECT_EQ(left().frm->ownTeam->currentMp(), 1);
    EXPECT_EQ(left(1).frm->getBuffCount(blessing), 1);
    EXPECT_EQ(left(2).frm->getBuffCount(blessing), 0);
}

TEST_F(FightActions, BuffsThatForceACriticalOrAddToTheDamage) {
    struct Case {
        std::vector<std::string> actions;
        int forced;
        float bonus, criticalBonus;
    };
    // The attacker has half its HP, the target 40 % and a buff of group 5.
    const Case cases[] = {{{"12_0.5"}, 1, 0, 0},
                          {{"12_0.3", "29_0.5"}, 0, 0, 0},
                          {{"12_0.5", "29_0.6", "32_4|5"}, 3, 0, 0},
                          {{"16_1;0.3;0.2", "16_2;0.3;0.4", "16_2;0.5;0.1", "45_0.05"}, 0, 0.2f + 0.1f + 0.05f, 0},
                          {{"17_5;0.3", "17_6;0.5", "21_2;0.4", "21_0;0.8"}, 0, 0, 0.3f + 0.4f}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.actions.front());
        start();
        left().frm->currentHp = 500;
        right().frm->currentHp = 400;
        putBuff(right(), buff(R"("group":5)"), nullptr);
        for (const std::string& action : test.actions)
            give(left(), action);
        EXPECT_EQ(getMoreCriticalSpecialAction(left(), right()), test.forced);
        EXPECT_FLOAT_EQ(moreDamageSpecialAction(left(), right()), test.bonus);
        EXPECT_FLOAT_EQ(criticalMoreDamageSpecialAction(left(), right()), test.criticalBonus);
    }
}

TEST_F(FightActions, SomeCodesTakeTheFirstBuffThatComesUpAndOthersEveryOne) {
    struct Case {
        std::vector<std::string> actions;
        std::function<void()> moment;
        int markers, mp;
    };
    // At a round's end the buff with chance 0 is passed over, the next one acts and the third is
    // not reached, so one marker lands. MP on striking adds up instead: 2 + 1 + 2 = 5, with
    // nothing from the chance of 0.
    const Case cases[] = {
        {{"19_0;B", "19_2;B", "19_2;B"}, [&] { roundEndSpecialAction(left()); }, 1, 2},
        {{"20_2;1", "20_2;2", "20_0;4"}, [&] { strike(left(), right()); }, 0, 5},
        {{"23_2_B_1", "23_2_B_1"}, [&] { strike(right(), left()); }, 2, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.actions.front());
        start();
        const int marker = buff();
        for (const std::string& action : test.actions)
            give(left(), text::replaceAll(action, "B", std::to_string(marker)));
        test.moment();
        EXPECT_EQ(left().frm->getBuffCount(marker), test.markers);
        EXPECT_EQ(left().frm->ownTeam->currentMp(), test.mp);
    }
}

TEST_F(FightActions, AnExtraTurnAtATurnsEndComesAtMostEveryOtherRound) {
    start();
    give(left(), "15_2");
    std::vector<bool> extra;
    std::vector<int> draws;
    for (int round = 0; round < 4; ++round) {
        left().frm->nextRound();
        draws.push_back(drawsOf([&] { roundEndSpecialAction(left()); }));
        extra.push_back(battle->model.actFirst() == &left());
        // Empties the queue, or the turn won in one round would still stand first in the next and
        // be counted again.
        battle->model.clearAct();
    }
    EXPECT_THAT(extra, ElementsAre(true, false, true, false));
    EXPECT_THAT(draws, ElementsAre(1, 0, 1, 0)) << "no draw while it is too soon";
}

TEST_F(FightActions, ARoundStartBuffComesInRoundsThatAreMultiplesOfItsInterval) {
    // The counter reads 0, 1, 2 and 3 at the four round starts. An interval of 2 matches 0 and 2,
    // an interval of 0 matches round 0 alone, and no interval or -1 matches all four.
    for (const auto& [every, copies] : {std::pair{"", 4}, {"_2", 2}, {"_0", 1}, {"_-1", 4}}) {
        start();
        const int id = buff(R"("superPose":-2,"lastTime":9)");
        give(left(), fmt::format("28_{}{}", id, every));
        for (int round = 0; round < 4; ++round) {
            roundStartSpecialAction(left());
            left().frm->nextRound();
        }
        EXPECT_EQ(left().frm->getBuffCount(id), copies) << every;
    }
}

TEST_F(FightActions, ShieldsAndHealingAtATurnsStart) {
    start();
    FightRoleModel& frm = *left().frm;
    boost(frm, R"("shieldV":200)");
    frm.currentShield = 150;
    // Half of the 200 maximum would bring 150 to 250, so the cap cuts it to 200. Code 26 below has
    // no such cap: 50 + 0.9 * 200 = 230.
    give(left(), "11_0.5");
    underCriticalSpecialAction(left());
    EXPECT_EQ(frm.currentShield, 200) << "no more than the most";
    frm.currentShield = 50;
    give(left(), "26_0.5;0.9");
    roundStartSpecialAction(left());
    EXPECT_EQ(frm.currentShield, 230) << "beyond the most";

    frm.currentHp = 500;
    // This copy has no granter, so nothing caps its heal of 200. The copy from right() is held to
    // 40, so HP goes from 500 to about 740; both 500 and 700 are under the 0.9 bound, so both
    // heal.
    putBuff(left(), buff(R"("specialAction":"22_0.9;0.2")"), nullptr);
    give(left(), "22_0.9;0.2", &right());
    roundStartSpecialAction(left());
    // The granter's cap scales the heal by its size in single precision.
    const double heal = 1000 * double{0.2f};
    EXPECT_DOUBLE_EQ(frm.currentHp, 500 + heal + heal / double{float(heal)} * 40)
        << "at most 0.4 of the granter's attack";
}

TEST_F(FightActions, OpeningBuffsReachTheFallenAndASecondPassNeedsItsFilter) {
    start(2, 1);
    kill(left(1));
    const int id = buff();
    give(left(), fmt::format("14_{}", id));
    give(left(), fmt::format("77_{}", id));
    FightStartSpecialAction(left());
    FightStartSpecialActionSecond(left());
    EXPECT_EQ(left(0).frm->getBuffCount(id), 1);
    // The fallen ally is reached as well. A count of one, not two, shows that the unfiltered code
    // 77 added nothing.
    EXPECT_EQ(left(1).frm->getBuffCount(id), 1);
    EXPECT_EQ(right().frm->getBuffCount(id), 0);
}

TEST_F(FightActions, ASplashNeedsAWholePointOfDamage) {
    start(1, 3);
    give(left(), "64_0.5_0");
    // Half of 0.5 is 0.25, which is less than one point, so no target is even drawn.
    EXPECT_EQ(drawsOf([&] { attackSpecialAction(left(), right(), 0.5, nullptr); }), 0);
    EXPECT_THAT(rightHp(), ElementsAre(1000, 1000, 1000));
    attackSpecialAction(left(), right(), 100, nullptr);
    const std::vector<double> hp = rightHp();
    // Which of the two others is hit is random, so the test counts those at 950 instead of naming
    // one. The fighter struck first must not be hit by the splash.
    EXPECT_EQ(std::ranges::count(hp, 950), 1) << "one even with a count of none";
    EXPECT_EQ(hp[0], 1000);
}

TEST_F(FightActions, TargetTypes) {
    start({hero(), hero({}, kFireHero), hero({}, kFireHero)}, {hero(), hero()});
    // Ids 12 and 21 are now the fallen ones. Groups leave them out unless the last argument of
    // getRoleByType() is true, while types 1 and 3, which name a single party, return it dead or
    // alive.
    kill(left(2));
    kill(right(1));
    const auto numbers = [](const Fighters& fighters) {
        std::vector<int> found;
        for (const Fighter* fighter : fighters)
            found.push_back(fighter->frm->fightIndexId);
        return found;
    };
    const auto pick = [&](Fighter* from, Fighter* to, int type, std::string_view more = "") {
        return numbers(getRoleByType(from, to, RoleGroup(type), more));
    };
    using V = std::vector<int>;
    EXPECT_EQ(pick(&left(2), &right(), 1), V{12}) << "the first party even when it has fallen";
    EXPECT_EQ(pick(&left(), &right(), 2), (V{10, 11}));
    EXPECT_EQ(pick(&left(), &right(1), 3), V{21});
    EXPECT_EQ(pick(&left(), nullptr, 3), V{});
    // Enemies are counted from the side of the first party, so passing an ally as the second does
    // not turn the sides round.
    EXPECT_EQ(pick(&left(), &left(1), 4), V{20}) << "an ally as the other party";
    EXPECT_EQ(pick(&right(), nullptr, 4), (V{10, 11}));
    EXPECT_EQ(pick(&left(), nullptr, 5, std::to_string(kFireHero)), V{11});
    EXPECT_EQ(pick(&right(), nullptr, 6), (V{10, 11, 20}));
    EXPECT_EQ(pick(&left(), &right(), 7), V{});
    EXPECT_EQ(pick(nullptr, &right(), 1), V{});
    EXPECT_EQ(numbers(getRoleByType(&left(), nullptr, RoleGroup::OwnTeam, "", true)), (V{10, 11, 12}));
}

TEST_F(FightActions, BarChangesAfterAHit) {
    struct Case {
        std::string change;
        std::vector<int> bars;
        bool actorFirst = false, targetFirst = false;
    };
    // The actor's bar stands at 100000 and each target's at 300000; the second target is protected.
    const Case cases[] = {{"1_2_0.25", {100'000, 150'000, 300'000}},  {"2_2_0.25", {250'000, 150'000, 300'000}},
                          {"3_2_0.5", {100'000, 600'000, 600'000}},   {"4_2", {100'000, 300'000, 300'000}, false, true},
                          {"5_2", {100'000, 300'000, 300'000}, true}, {"6_2_0.1", {160'000, 300'000, 300'000}},
                          {"6_2_0.1_5", {160'000, 300'000, 300'000}}, {"6_0_0.1", {100'000, 300'000, 300'000}},
                          {"7_2_0.1", {100'000, 300'000, 300'000}},   {"0", {100'000, 300'000, 300'000}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        start(1, 2);
        putBuff(right(1), buff(R"("changeState":105)"), nullptr);
        left().frm->currentPosition = 100'000;
        for (const Fighter* target : battle->rightRoles())
            target->frm->currentPosition = 300'000;
        ActionBarChange(test.change, left(), battle->rightRoles());
        EXPECT_THAT(
            (std::vector{left().frm->currentPosition, right(0).frm->currentPosition, right(1).frm->currentPosition}),
            testing::ElementsAreArray(test.bars));
        EXPECT_EQ(battle->model.actFirst() == &left(), test.actorFirst);
        EXPECT_EQ(battle->model.isInAct(right(0)), test.targetFirst);
    }
}

TEST_F(FightActions, BuffChangesAfterAHit) {
    start(1, 2);
    const int curse = buff(R"("type":0)"), seal = buff(R"("type":0,"group":1)"), gift = buff();
    for (Fighter* target : battle->rightRoles()) {
        // The seal goes on before the curse, so the removal has to pass over it wherever it stands
        // in the list.
        putBuff(*target, seal, nullptr);
        putBuff(*target, curse, nullptr);
    }
    DoBuffAction("1_2_2", left(), battle->rightRoles());
    for (const Fighter* target : battle->rightRoles()) {
        EXPECT_EQ(target->frm->getBuffCount(curse), 0);
        EXPECT_EQ(target->frm->getBuffCount(seal), 1) << "the undispellable group";
    }
    DoBuffAction(fmt::format("3:{}:2_2_2", gift), left(), Fighters{&right()});
    EXPECT_EQ(right().frm->getBuffCount(gift), 2);
    // With only the middle number changed from 2 to 0, the same change adds no copy: that number
    // is the chance.
    DoBuffAction(fmt::format("3:{}:2_0_2", gift), left(), Fighters{&right(1)});
    EXPECT_EQ(right(1).frm->getBuffCount(gift), 0);
}

}  // namespace
}  // namespace velmora
