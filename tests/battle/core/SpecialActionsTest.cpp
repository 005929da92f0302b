#include "battle/core/Field.h"
#include "battle/core/rules/SpecialActions.h"
#include "platform/base/Text.h"
#include "support/LogCapture.h"

namespace velmora {
namespace {

using testing::ElementsAre;

/// Two against two. The first on the left, with half its HP, carries the action; "B" in it stands for a marker buff.
class FightActions : public Field {
protected:
    using Moment = std::function<void()>;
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
        const LogCapture log;
        for (const Case& test : cases) {
            SCOPED_TRACE(test.action);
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
    const Moment opening = [&] {
        FightStartSpecialAction(left());
        FightStartSpecialActionSecond(left());
    };
    check({{"14_B", opening, {1, 1, 0, 0}},
           {"14_6_this.frm.sex=1_B", opening, {1, 1, 1, 0}},
           {"77_4_this.frm.sex=2_B", opening, {0, 0, 0, 1}},
           {"70_0_this.frm.sex=1_B", opening, {2, 0, 0, 0}},
           {.action = "56_3", .moment = opening, .mp = 5},
           {.action = "63_1_2_2", .moment = opening, .mp = 5}});
}

TEST_F(FightActions, OverThreeRounds) {
    const Moment rounds = [&] {
        for (int round = 0; round < 3; ++round) {
            left().frm->nextRound();
            roundStartSpecialAction(left());
            roundEndSpecialAction(left());
        }
    };
    check({{.action = "13_2;1;2", .moment = rounds, .mp = 4},
           {.action = "22_0.55;0.5", .moment = rounds, .hp = 580},  // twice, capped at 0.4 of the granter's attack
           {"28_B_2", rounds, {1, 0, 0, 0}},
           {"19_2;B;2", rounds, {6, 0, 0, 0}}});
}

TEST_F(FightActions, OnStriking) {
    const Moment blow = [&] { strike(left(), right()); };
    const Moment critical = [&] {
        boost(*left().frm, R"("criOddsV":2)");
        strike(left(), right(), R"("critUse":1)");
    };
    const Moment killing = [&] { strike(left(), right(), R"("skillAtkR":10)"); };
    const std::vector<double> struck{900, 1000}, slain{0, 1000};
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
    const Moment dodged = [&] {
        boost(*left().frm, R"("missOddsV":2)");
        strike(right(), left(), R"("dexUse":1)");
    };
    const Moment healed = [&] { strike(left(1), left(), R"("type":1)"); };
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
    EXPECT_EQ(left(1).frm->assistFor.get(), &right());
    EXPECT_TRUE(battle->model.isInAct(left(0))) << "a full bar queues the one who attacked";
    EXPECT_FALSE(battle->model.isInAct(left(2)));
}

TEST_F(FightActions, LosingTheLastWardToAHitGivesAReturnAttack) {
    start();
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
    start({hero({spell}, kFireHero), hero({}, kFireHero), hero()}, {hero()});
    give(left(), "68_2");
    playTurn(left());
    give(left(), "5_2");
    playTurn(left());
    EXPECT_EQ(left().frm->ownTeam->currentMp(), 1);
    EXPECT_EQ(left(1).frm->getBuffCount(blessing), 1);
    EXPECT_EQ(left(2).frm->getBuffCount(blessing), 0);
}

}  // namespace
}  // namespace velmora
