/*
 * Checks how buffs land, stack, change a fighter's figures, wear off and get cleared, and how the
 * texts in their rows are read. Rows are made up on the spot, `start` opens a fight with fresh
 * fighters, and the buffs then go on through grantBuff, which can refuse them, or through putBuff
 * and `give`. A new `start` replaces the battle, so references to fighters from before it must not
 * be used again. Tests on chance count the random draws through drawsOf, since an extra draw would
 * shift the numbers that follow.
 */
#include <thread>

#include "battle/core/Field.h"
#include "battle/core/rules/Targets.h"
#include "support/LogCapture.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class FightBuffs : public Field {
protected:
    // Remaining times in the order the buffs are held. A buff at 0 that has not been taken off
    // still appears.
    static std::vector<double> timesOn(const Fighter& carrier) {
        std::vector<double> times;
        for (const BuffPtr& held : carrier.frm->buffers())
            times.push_back(held->lastTime);
        return times;
    }
};

TEST_F(FightBuffs, LandingGoesByEffectHitResistanceAndImmunity) {
    const int harmful = buff(R"("type":0,"group":5)"), helpful = buff();
    const auto lands = [&](int id) { return grantBuff(right(), id, causedBy(&left(), &right())); };

    start();
    // grantBuff refuses a buff that has no source, though putBuff accepts a null cause in the
    // tests below.
    EXPECT_FALSE(grantBuff(right(), helpful, causedBy(nullptr, &right())));
    boost(*right().frm, R"("effectEesistanceR":1)");
    EXPECT_FALSE(lands(harmful));
    EXPECT_TRUE(lands(helpful));
    // A hit rate of 1 makes up for the resistance of 1 that stopped the same buff a moment ago.
    boost(*left().frm, R"("effectHitR":1)");
    EXPECT_TRUE(lands(harmful));

    // `debuffIds` names groups as a pattern. `4|5` covers group 5, so the harmful buff already
    // held comes off and a new one cannot land.
    EXPECT_TRUE(lands(buff(R"("debuffIds":"4|5")")));
    EXPECT_FALSE(right().frm->haveHarmfulBuff());
    EXPECT_FALSE(lands(harmful));

    TeamModel::addBuffMianYi(*right().frm, fmt::format("{0}_0.5,bad,{0}_0.5", helpful));
    // drawsOf reseeds the generator, which makes the outcome repeatable. The entry `bad` is passed
    // over without an error, and the attempt takes three draws in all.
    EXPECT_EQ(drawsOf([&] { EXPECT_FALSE(lands(helpful)); }), 3);

    // A monster's row can bring its own immunity; an id without a chance behind it blocks the
    // buff.
    start({hero()}, {monster(fmt::format(R"("buffMianYi":"{}")", harmful))});
    EXPECT_FALSE(lands(harmful));
}

TEST_F(FightBuffs, OneBuffBringsAnotherButOnlyOnce) {
    start();
    const int burn = buff(R"("group":7)"), more = buff(R"("group":7)");
    // The action answers a buff of group 7 by adding `more`, which is of group 7 itself. The count
    // of 1 shows that a buff brought this way does not set the action off again.
    give(left(), fmt::format("3_7;{}", more));
    grantBuff(right(), burn, causedBy(&left(), &right()));
    EXPECT_EQ(right().frm->getBuffCount(more), 1);
}

TEST_F(FightBuffs, Stacking) {
    // Four copies of a 3-round buff, with all that are in force aged by 1 before each new one.
    const std::pair<int, std::vector<double>> cases[] = {{0, {3}},           {1, {3}},  {3, {3, 3, 3}},
                                                         {99, {0, 1, 2, 3}}, {-1, {3}}, {-2, {0, 1, 2, 3}}};
    // Rules 0, 1 and -1 keep a single copy, back at 3. Rule 3 holds three; the fourth arrives when
    // they have aged and brings them all to 3 instead of joining. Under 99 and -2 nothing is
    // renewed, so the copies stand at 0, 1, 2 and 3.
    for (const auto& [rule, times] : cases) {
        start();
        const int id = buff(fmt::format(R"("superPose":{},"attId":{{"atkV":10}})", rule));
        for (int copies = 0; copies < 4; ++copies) {
            // Ticking lowers the time but does not remove the buff. The copy at 0 is still held
            // and still adds its 10 attack: four copies give 140.
            for (const BuffPtr& held : left().frm->buffers())
                held->tickLifeCycle(1);
            EXPECT_TRUE(putBuff(left(), id, nullptr));
        }
        EXPECT_EQ(timesOn(left()), times) << rule;
        EXPECT_EQ(left().frm->finalAtk(), 100 + 10 * times.size()) << rule;
    }
}

TEST_F(FightBuffs, HpShieldAndWhoHurtItMost) {
    start(1, 2);
    FightRoleModel& frm = *left().frm;
    boost(frm, R"("shieldV":40)");
    frm.currentShield = 20;
    // Returns the part the shield could not take: 30 against 20 leaves 10. A negative amount
    // refills it, up to the 40 of `shieldV`.
    EXPECT_EQ(frm.delShield(30), 10);
    EXPECT_EQ(frm.currentShield, 0);
    frm.currentShield = 20;
    EXPECT_EQ(frm.delShield(-50), 0);
    EXPECT_EQ(frm.currentShield, 40);

    frm.currentHp = 500;
    EXPECT_FALSE(frm.delHp(-600));  // healing this way knows no modifier
    EXPECT_EQ(frm.currentHp, 1000);
    boost(frm, R"("getReDamageRev":-0.5)");
    frm.currentHp = 500;
    EXPECT_FALSE(frm.addhp(100));
    EXPECT_EQ(frm.currentHp, 550);
    // Together with the -0.5 from before this makes -2. The rate stops at -1, so healing falls to
    // nothing instead of costing HP.
    boost(frm, R"("getReDamageRev":-1.5)");
    EXPECT_FALSE(frm.addhp(100));
    EXPECT_EQ(frm.currentHp, 550);

    Fighter &a = right(0), &b = right(1);
    const std::pair<Fighter*, float> hits[] = {{&a, 100}, {&b, 100}, {&b, 101}, {&a, 50}};
    // The tie at 100 leaves the first fighter in place; the other takes over with its next hit.
    const Fighter* biggest[] = {&a, &a, &b, &b};
    for (int i = 0; i < 4; ++i) {
        frm.setLastDamage(hits[i].first, hits[i].second);
        EXPECT_EQ(frm.lastBiggestDamager.get(), biggest[i]) << i;
        EXPECT_EQ(frm.lastAttacker.get(), hits[i].first) << i;
    }
    kill(b);
    // The dead fighter no longer counts, so even a hit of 1 is enough to replace it.
    frm.setLastDamage(&a, 1);
    EXPECT_EQ(frm.lastBiggestDamager.get(), &a);
}

TEST_F(FightBuffs, ClearingKeepsWhatOutlastsTheFightAndLooksForACleansedCurse) {
    installTable("config_buff", R"([{"id":14102,"lastTime":3,"type":0,"group":9,"superPose":-2}])");
    const int lasting = buff(R"("clearAtEnd":1)"), cleanse = buff(R"("debuffIds":"9")");
    // The same cleanse works on both sides, but it is noted in the battle's `special` only for a
    // carrier on the left.
    for (const bool onLeft : {false, true}) {
        start();
        Fighter& carrier = onLeft ? left() : right();
        putBuff(carrier, 14102, nullptr);
        putBuff(carrier, cleanse, nullptr);
        EXPECT_EQ(carrier.frm->getBuffCount(14102), 0);
        EXPECT_EQ(battle->model.special, onLeft ? int(FightFeat::CleansedCurse) : 0) << onLeft;
    }
    putBuff(left(), lasting, nullptr);
    left().frm->clearAllBuffs(true);
    EXPECT_THAT(left().frm->buffers(), testing::SizeIs(1));
    // A buff that comes during the closing steps goes at the next.
    putBuff(left(), buff(), nullptr);
    left().frm->clearAllBuffs(true);
    EXPECT_THAT(left().frm->buffers(), testing::SizeIs(1));
    // With false, even a buff marked `clearAtEnd` goes.
    left().frm->clearAllBuffs(false);
    EXPECT_THAT(left().frm->buffers(), testing::IsEmpty());

    // Every buff that might pay out mana costs one draw, paid or not.
    give(left(), "13_0;1;5");
    // The buff before this one fails its chance of 0. This one passes with 1 but has nothing to
    // pay, so neither is listed.
    give(left(), "13_1;1;0");
    EXPECT_EQ(drawsOf([&] {
                  EXPECT_THAT(left().frm->getBuffSpeicalAction(BuffSpecialAction::ROUND_START_GET_MP, 0),
                              testing::IsEmpty());
              }),
              2);
}

TEST_F(FightBuffs, ACleanseAndTheFightsEndTakeOffBuffsHoweverMany) {
    // More copies than a list holds in place, around one that stays.
    start();
    const int cursed = buff(R"("type":0,"group":9)"), kept = buff(), cleanse = buff(R"("debuffIds":"9")");
    for (int i = 0; i < 11; ++i)
        putBuff(left(), i == 5 ? kept : cursed, nullptr);
    ASSERT_EQ(left().frm->getBuffCount(cursed), 10);
    putBuff(left(), cleanse, nullptr);
    EXPECT_EQ(left().frm->getBuffCount(cursed), 0);
    // The buff put on in the middle and the cleanse itself remain.
    EXPECT_THAT(left().frm->buffers(), testing::SizeIs(2));

    for (int i = 0; i < 10; ++i)
        putBuff(left(), cursed, nullptr);
    left().frm->clearAllBuffs(false);
    EXPECT_THAT(left().frm->buffers(), testing::IsEmpty());
    EXPECT_EQ(left().frm->finalAtk(), 100);
}

TEST_F(FightBuffs, ABuffHeldPastItsFightIsReadAndFreedOnAnotherThread) {
    // A buff's block goes back to the thread that frees it, and the next fight's buffs take blocks again.
    const int id = buff(R"("attId":{"atkV":10})");
    start();
    ASSERT_TRUE(grantBuff(left(), id, causedBy(&right(), &left())));
    // This shared pointer keeps the buff alive when the battle and its fighters are destroyed on
    // the next line.
    BuffPtr held = left().frm->buffers().front();
    battle.reset();
    // The pointer is moved in, so the thread holds the last reference and its `reset` frees the
    // buff there. The lambda is mutable because `reset` changes the captured pointer.
    std::thread([&, buff = std::move(held)]() mutable {
        EXPECT_EQ(buff->buffId, id);
        // The record of who caused the buff does not keep that fighter alive; once the fight is
        // gone it reads as null.
        EXPECT_EQ(buff->dus->from.get(), nullptr);
        buff.reset();
    }).join();

    start();
    for (int copies = 0; copies < 3; ++copies)
        ASSERT_TRUE(grantBuff(left(), id, causedBy(&right(), &left())));
    // Three copies of 10 on top of 100. A block taken again with old contents could show up here
    // as a wrong sum.
    EXPECT_EQ(left().frm->finalAtk(), 130);
}

TEST_F(FightBuffs, ManyBuffsWithOneActionAreFoundInTheirOrder) {
    // More than the few that an ask lists in place, every other one paying out.
    start();
    std::vector<int> paying;
    for (int i = 0; i < 11; ++i) {
        const int id = give(left(), i % 2 == 0 ? "13_1;1;5" : "13_0;1;5");
        if (i % 2 == 0) paying.push_back(id);
    }
    std::vector<int> found;
    // Eleven draws for eleven buffs, though only the six at even places pay out. Stopping early or
    // skipping a buff would change the count.
    EXPECT_EQ(drawsOf([&] {
                  for (const BuffPtr& buff : left().frm->getBuffSpeicalAction(BuffSpecialAction::ROUND_START_GET_MP))
                      found.push_back(buff->buffId);
              }),
              11);
    EXPECT_EQ(found, paying);
    EXPECT_THAT(left().frm->getBuffSpeicalAction(BuffSpecialAction::ROUND_START_GET_MP), testing::SizeIs(6));
}

TEST_F(FightBuffs, EachWayOfWearingOff) {
    using enum RoleStateMachine::BuffClock;
    struct Case {
        int disappear;
        std::vector<double> afterRound, afterDealing, afterBeingHit;
    };
    // Two copies of 3 rounds go through the three events in one fight, so a column includes the
    // losses before it. Under 2, the round end takes a round off both and a hit then removes both.
    // Under 3, dealing damage removes one copy; under 4, being hit does.
    const Case cases[] = {{0, {3, 3}, {3, 3}, {3, 3}}, {1, {3, 3}, {2, 2}, {2, 2}}, {2, {2, 2}, {2, 2}, {}},
                          {3, {2, 2}, {2}, {2}},       {4, {2, 2}, {2, 2}, {2}},    {5, {3, 3}, {3, 3}, {3, 3}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.disappear);
        start();
        // The list names the same id twice, which puts on two copies.
        left().frm->addBuffById(fmt::format("{0},{0}", buff(fmt::format(R"("disappear":{})", test.disappear))));
        left().computeBuffLifeCycle(RoundEnd);
        EXPECT_EQ(timesOn(left()), test.afterRound);
        left().computeBuffLifeCycle(DealtDamage);
        EXPECT_EQ(timesOn(left()), test.afterDealing);
        left().computeBuffLifeCycle(WasHit, &right());
        EXPECT_EQ(timesOn(left()), test.afterBeingHit);
    }
}

TEST_F(FightBuffs, ABuffThatAHitTakesOffGoesAfterAHitThatFoundNone) {
    using enum RoleStateMachine::BuffClock;
    start();
    left().frm->addBuffById(std::to_string(buff()));
    // This hit finds nothing to take off. That result must not be kept once a new buff arrives, or
    // the second hit would leave the `disappear` 2 buff in place.
    left().computeBuffLifeCycle(WasHit, &right());
    EXPECT_EQ(timesOn(left()), std::vector<double>{3});
    left().frm->addBuffById(std::to_string(buff(R"("disappear":2)")));
    left().computeBuffLifeCycle(WasHit, &right());
    EXPECT_EQ(timesOn(left()), std::vector<double>{3});
}

TEST_F(FightBuffs, PoisonTicksAtEachOfItsCarriersRoundEndsUntilItRunsOut) {
    start();
    putBuff(left(), buff(fmt::format(R"("lastTime":2,"damageId":{})", damage())), causedBy(&right(), &left()));
    // A tick deals the full 100 attack: 1000, 900, 800. After two ticks the poison has run out, so
    // the third turn costs nothing.
    for (const double hp : {900, 800, 800}) {
        playTurn(left());
        EXPECT_THAT(leftHp(), ElementsAre(hp));
    }
}

TEST_F(FightBuffs, StatsKeepRunesAndBuffsApart) {
    start();
    FightRoleModel& frm = *left().frm;
    const config_att rune{.hpMaxV = 500, .atkV = 20, .atkR = 0.5};
    frm.addAtt(&rune, AttSource::Rune);
    const auto rage = std::make_shared<BufferModel>(
        buff(R"("attId":{"atkR":"0.25","atkR_lvm":"0.25","hpMaxR":"{lastTime}/3","speedR":-0.9})"), nullptr, 0);
    // At 3, the attack share becomes 0.25 + 3 * 0.25 = 1, which doubles the attack.
    rage->cuilian = 3;
    frm.addBuffer(rage, nullptr);
    // The rune raises 100 to 150 and adds its flat 20; the buff doubles the sum to 340. Without
    // the rune it is 100 * 2 = 200. For HP, `{lastTime}/3` is 3 / 3 = 1, so 1000 + 500 becomes
    // 3000.
    EXPECT_EQ(frm.finalAtk(), (20 + 100 * 1.5) * 2);
    EXPECT_EQ(frm.finalAtkWithoutFuWen(), 200);
    EXPECT_EQ(frm.currentHp, 3000);
    // A cut of 0.9 would leave 10, but a computed speed stops at 40. The `setAtt` value of 7 below
    // is not held to that limit.
    EXPECT_EQ(frm.speedV(), 40);

    putBuff(left(), buff(R"("setAtt":{"speedV":7})"), nullptr);
    EXPECT_EQ(frm.speedV(), 7);
    frm.currentHp = 10;
    frm.clearAllBuffs(true);
    EXPECT_EQ(frm.speedV(), 100);
    // Losing the buff takes 1500 off the maximum, far more than the 10 HP left, yet the fighter
    // keeps 1.
    EXPECT_EQ(frm.currentHp, 1);
}

TEST_F(FightBuffs, WhatAModelReportsBareAndAtItsFloors) {
    FightRoleModel bare;
    EXPECT_EQ(std::tuple(bare.hpMax(), bare.speedV(), bare.defence(), bare.level(), bare.sex(), bare.roleHeight(),
                         bare.isboss()),
              std::tuple(0.0, 0, 1.0, 1, 1, 155, 0));
    boost(bare, R"("atkR":-0.9,"getReDamageRev":-1.5)");
    EXPECT_EQ(bare.atkR(), -0.8);
    EXPECT_EQ(bare.getReDamageRev(), -1);

    start({hero(), hero({}, kFireHero)}, {hero()});
    putBuff(left(), buff(R"("setAtt":{"getReDamageRev":-1.5})"), nullptr);
    EXPECT_EQ(left().frm->getReDamageRev(), -1.5) << "a set value is taken as it is";
    EXPECT_EQ(left().frm->kezhiNum(*right().frm), 2);
    EXPECT_EQ(left(1).frm->kezhiNum(*right().frm), 2) << "fire has no edge over plain";
    EXPECT_EQ(left().frm->getHeadIconYuan(), "suipian/1");

    // A hero's icon changes folder and loses what follows the underscore, while a monster's keeps
    // it. A path in another folder comes back unchanged.
    const std::pair<const char*, const char*> icons[] = {{"HeroIcon/1001_a", "suipian/1001"},
                                                         {"MonsterIcon/wolf_a", "suipian/wolf_a"},
                                                         {"HeroIcon/1001", "suipian/1001"},
                                                         {"Other/x_y", "Other/x_y"}};
    for (const auto& [icon, round] : icons)
        EXPECT_EQ(monster(fmt::format(R"("icon":"{}")", icon))->getHeadIconYuan(), round) << icon;
}

TEST_F(FightBuffs, MonstersGrowUpToTheLastStep) {
    FightRoleModel giant;
    giant.initMonster(monster()->cm(), 70);
    // The growth list in Field holds 1, 2 and 3. Level 70 takes the last step, hence 1000 * 3.
    EXPECT_EQ(giant.currentHp, 3000);
    // The product is formed in float and then widened, as the expected value must carry the same
    // rounding. The long factor below is likewise 1.2f written out as a double.
    EXPECT_DOUBLE_EQ(giant._speedV, 100 + 100 * double{69 * 0.0006f});
    EXPECT_EQ(giant.getSkills().front()->level(), 9);
    giant.makeMonsterToJingYing();
    EXPECT_DOUBLE_EQ(giant.currentHp, 3000 * 1.2000000476837158);
    FightRoleModel small;
    // Uses the row that has just served level 70. Getting 1000 HP and speed 100 shows that the
    // growth was not written back into it.
    small.initMonster(giant.cm(), 1);
    EXPECT_EQ(small.currentHp, 1000);
    EXPECT_EQ(small._speedV, 100);
    EXPECT_THROW(FightRoleModel().initMonster(giant.cm(), 0), ArgumentError);
}

TEST_F(FightBuffs, AHeldBackBuffCountsOnlyDuringItsSkill) {
    start();
    // `useInSkillType` holds the bonus back until a skill of that type is in use. The plain attack
    // is of type 1, so it strikes with 200 while the attack reads 100 before and after.
    putBuff(left(), buff(R"("attId":{"atkR":1},"setAtt":{"useInSkillType":1})"), nullptr);
    EXPECT_EQ(left().frm->finalAtk(), 100);
    playTurn(left());
    EXPECT_THAT(rightHp(), ElementsAre(800));
    EXPECT_EQ(left().frm->finalAtk(), 100);
}

TEST_F(FightBuffs, GearGivesBuffsAtAnHpThresholdWithAnInterval) {
    start();
    const int id = buff();
    left().frm->addEquipAddBuff(fmt::format("6:{}_0.5_2", id));
    // At full HP nothing is given, and no interval starts either: the first call below the
    // threshold pays out at once.
    left().doHpTimeBuff();
    left().frm->currentHp = 499;
    // The last number is the pause. The buff comes in the first round, two rounds go by without
    // one, and the fourth brings the second copy.
    for (const int copies : {1, 1, 1, 2}) {
        left().doHpTimeBuff();
        EXPECT_EQ(left().frm->getBuffCount(id), copies);
        left().frm->nextRound();
    }

    // Above a share means strictly above it.
    const int high = buff();
    left().frm->addEquipAddBuff(fmt::format("7:{}_0.5_0", high));
    left().frm->currentHp = 500;
    left().doHpTimeBuff();
    EXPECT_EQ(left().frm->getBuffCount(high), 0);
    left().frm->currentHp = 501;
    left().doHpTimeBuff();
    EXPECT_EQ(left().frm->getBuffCount(high), 1);
}

TEST_F(FightBuffs, GearTextsAndAttributeRecordsComeAndGoCleanly) {
    FightRoleModel frm;
    // Passed over without an error: texts with no kind before a colon, and kinds 0 and 8.
    for (const char* ignored : {"", "0", "5001_1", "0:5001_1", "8:5001_1", "x"})
        frm.addEquipAddBuff(ignored);
    frm.addEquipAddBuff("6:5001_0.5_2");
    frm.addEquipAddBuff("7:5002_0.9_0:extra");
    frm.addEquipAddBuff("2:5003_1");
    frm.addEquipAddBuff("2:5004_1");
    // Kinds 6 and 7 share one comma-joined field and stay as a prefix, while kind 2 has a field of
    // its own without one. Whatever follows a second colon is dropped.
    EXPECT_EQ(frm._hp_time_buff, "6_5001_0.5_2,7_5002_0.9_0");
    EXPECT_EQ(frm._my_addto_enermy, "5003_1,5004_1");
    EXPECT_EQ(frm._my_addto_my + frm._my_addto_friend + frm._other_addto_my + frm._other_addto_enermy, "");

    const config_att base{.hpMaxV = 1000, .atkV = 100}, rune{.hpMaxV = 500, .atkR = 0.1};
    frm.addAtt(&base, AttSource::Base);
    frm.addAtt(&rune, AttSource::Rune);
    // Raising the maximum raises the current HP by the same amount, and removing it takes that
    // amount away again: 100 - 500 is held at 1.
    EXPECT_EQ(frm.currentHp, 1500);
    EXPECT_DOUBLE_EQ(frm.finalAtk(), 110);
    EXPECT_DOUBLE_EQ(frm.finalAtkWithoutFuWen(), 100);
    frm.currentHp = 100;
    frm.delAtt(&rune, AttSource::Rune);
    EXPECT_EQ(frm.currentHp, 1) << "never 0";
    EXPECT_EQ(std::tuple(frm._atkR, frm._fuwenAtkR, frm._fuwenHpMaxV), std::tuple(0.0, 0.0, 0.0));

    // A buff's share goes to `_buffAtkR` and a rune's to `_fuwenAtkR`, so either can be taken off
    // without touching `_atkR`.
    const config_att fury{.atkR = 0.1};
    frm.addAtt(&fury, AttSource::Buff);
    EXPECT_EQ(std::tuple(frm._atkR, frm._buffAtkR), std::tuple(0.0, 0.1));
}

TEST_F(FightBuffs, BondsNeedAllTheirHeroesInOneWave) {
    const LogCapture log;
    const int first = buff(), second = buff();
    installTable("config_hero_relationship",
                 fmt::format(R"([{{"id":1,"heroIds":"2","atts":"1;2"}},{{"id":2,"heroIds":"2,3","atts":"{};{}"}}])",
                             first, second));
    // Buffs pair with hero ids by position in the row, not by place in the team: id 2 gets `first`
    // and id 3 gets `second`, although hero 3 stands in front. On the right the two heroes are in
    // different waves, so neither gets anything.
    start({hero({}, kIceHero), hero({}, kFireHero)}, {hero({}, kFireHero)}, {}, {{hero({}, kIceHero)}});
    EXPECT_EQ(left(0).frm->getBuffCount(second), 1);
    EXPECT_EQ(left(1).frm->getBuffCount(first), 1);
    EXPECT_TRUE(right().frm->buffers().empty());
    EXPECT_THAT(log.messages(), testing::Contains(testing::HasSubstr("more heroes")));
}

TEST_F(FightBuffs, AnIdThatIsNoNumberSpoilsOnlyTheBondThatReachesIt) {
    const LogCapture log;
    const int first = buff(), second = buff();
    installTable("config_hero_relationship",
                 fmt::format(R"([{{"id":1,"heroIds":"2,x","atts":"{0};{0}"}},{{"id":2,"heroIds":"9,x","atts":"{0}"}},)"
                             R"({{"id":3,"heroIds":"3","atts":"{1}"}}])",
                             first, second));
    // Ids are read in order and reading stops at the first hero who is not there. Row 1 finds hero
    // 2 and then meets `x`; row 2 stops at 9. Row 3 still takes effect after both.
    start({hero({}, kIceHero), hero({}, kFireHero)}, {hero()});
    EXPECT_EQ(left(0).frm->getBuffCount(second), 1);
    EXPECT_EQ(left(1).frm->getBuffCount(first), 0);
    EXPECT_THAT(log.messages(), testing::Contains(testing::HasSubstr("relationship 1 is ignored")));
    EXPECT_THAT(log.messages(), testing::Not(testing::Contains(testing::HasSubstr("relationship 2"))))
        << "a hero missing before the id that is no number";
}

TEST_F(FightBuffs, Filters) {
    start({hero({}, kFireHero)}, {hero()});
    // `and` and `or` bind equally and go from left to right: `1 or 1 and 0` is (1 or 1) and 0,
    // which is false.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"this.frm.sex=2", true},
        {"this.frm.getAtkType()=AtkType.FIRE", true},
        {"this.frm.currentHp=1000", false},  // a double is no integer
        {"this.frm.currentHp > 999.5", true},
        {"this.frm.isLeft", false},
        {"this.frm.level", true},
        {"this.frm.cm=null", true},
        {"this.frm.hero!=null and this.frm.hero.heroType<3", true},
        {"1 or 1 and 0", false},
        {"0 and 0 or 1", true},
        {"this.roleModel='doll'", true},
        {"this.frm.level>+0 and this.frm.level<-1", false},
        {"this.frm.nothing=this.frm", true},  // an unknown name keeps what it was read of
    };
    // With one fighter to look at, the size is 1 or 0 and can be compared with the bool.
    for (const auto& [filter, passes] : cases)
        EXPECT_EQ(filterRole({&left()}, filter).size(), passes) << filter;
    for (const char* broken : {"this.frm.level>=1", "=1", "this.frm.cm.id=1", "Nothing.AT_ALL", "this.fly()",
                               "this.frm.level>null", "this.frm.isLeft<1", "'a.b'='a'", "1.2.3"}) {
        EXPECT_THROW(filterRole({&left()}, broken), Error) << broken;
        EXPECT_THAT(filterRole({}, broken), testing::IsEmpty()) << "nobody to look at, so nothing is worked out";
    }
}

TEST_F(FightBuffs, PatternsAndFormulasInSpecialTexts) {
    // The text acts as if `^` and `$` stood around it without brackets. `101|102` then means
    // starting with 101 or ending with 102, which lets 1011 through but not 2101.
    EXPECT_TRUE(RuleText::of("10[0-9]").matches(105));
    EXPECT_FALSE(RuleText::of("10[0-9]").matches(1050));
    EXPECT_TRUE(RuleText::of("101|102").matches(1011));
    EXPECT_FALSE(RuleText::of("101|102").matches(2101));

    start();
    give(left(), "22_a__{bufferAddTo.hpMax}/8;1+1");
    // The pieces are worked out separately and the rest of the text stays as it is: 1000 / 8 gives
    // 125, and 1+1 gives 2.
    EXPECT_EQ(left().frm->buffers().at(0)->specialAction(), "22_a__125;2");
    // The formula reads a stat that in turn asks for every special text.
    give(left(), "6_{bufferAddTo.finalAtk}/100");
    EXPECT_EQ(left().frm->buffers().at(1)->specialAction(), "6_1");
}

}  // namespace
}  // namespace velmora
