/*
 * The path around a fight is driven here largely by button presses: starting it, pausing, changing
 * speed, giving up, taking its record and replaying that. Plans and replays report through a
 * callback that appends to a shared list, so a test can tell one result from two and must clear
 * the list before it waits for another. Reports are read from the controller before hideFight,
 * which resets the damage. The last tests hand the controller records that are outdated, cut or
 * altered and check which message and result follow.
 */
#include <nlohmann/json.hpp>

#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/setup/ComputedFight.h"
#include "battle/scene/CampaignProgress.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/flow/FightPreferences.h"
#include "battle/scene/flow/FightTips.h"
#include "battle/scene/flow/ReplayPlayer.h"
#include "driver/SampleFights.h"
#include "foundation/text/Lan.h"
#include "platform/base/Encodings.h"
#include "platform/engine/Time.h"
#include "platform/engine/graphics/Display.h"
#include "platform/script/ScriptState.h"
#include "player/records/LocalPlayer.h"
#include "player/records/UserVO.h"
#include "screen/loading/LoadingController.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr double kWholeFight = 600;

class FightFlow : public Journey {
protected:
    FightResultCallBack keepResult() {
        return [this](FightOutcome result) { results.push_back(result); };
    }
    FightPlan planOf(std::string_view left, std::string_view right, FightType type = FightType::Hero) {
        FightPlan plan = sampleFight(left, right, type);
        plan.fightResultCallBack = keepResult();
        return plan;
    }
    void untilResult() {
        until([this] { return !results.empty(); }, kWholeFight);
    }
    static std::string entriesOfAFight() {
        const FightPlan plan = sampleFight("1001,1002,2001", "m1,m9/m21,m4");
        return FightRecord::unpack(computeFight({plan.teamLeft, plan.teamRight, 5}, plan.background).record);
    }
    // Packs the entries anew, so a changed or cut log arrives in a well-formed package and the
    // trouble lies in the entries alone. Results are cleared first so that untilResult waits for
    // this replay.
    bool replay(const std::string& entries) {
        results.clear();
        return controller.showReplay(toBase64(FightRecord::pack(entries)), keepResult());
    }

    FightController& controller = FightController::instance();
    std::vector<FightOutcome> results;
};

TEST_F(FightFlow, AFightWithItsButtonsPressedGivesOneResultAndReplaysToIt) {
    fight(planOf("blade,1002,2001", "m1,m9/m3,m4"));
    // Asked for while a fight is on, this one must be ignored: the heroes reported below are still
    // those of the first plan, and a single result arrives.
    controller.showFight(planOf("1001", "m1"));
    tap("btn_pause");
    const int pausedAt = controller.fsvl->battle().time();
    wait(1);
    EXPECT_EQ(controller.fsvl->battle().time(), pausedAt);
    tap("btn_continue");
    tap("btn_doubleSpeed");
    EXPECT_EQ(Time::scale(), FightSceneVL::kDoubleSpeed);
    until([&] { return controller.fsvl->battle().isOfferingSkills(); });
    tap("btn_autoFight");
    untilResult();
    // Gives a second result time to arrive before the list is required to hold one.
    wait(3);
    EXPECT_THAT(results, ElementsAre(FightOutcome::Won));
    // A living fighter is reported with its share of health in four decimals and a fallen one as a
    // bare 0. The main character goes by -1, and the enemies listed are m3 and m4 of the last
    // wave.
    EXPECT_THAT(controller.getMyDieHeros(),
                ElementsAre(MatchesRegex("-1_[01]\\.[0-9]{4}"), HasSubstr("1002_"), testing::_));
    EXPECT_THAT(controller.getEnemyDieHeros(), ElementsAre("15_0", "16_0"));
    EXPECT_EQ(controller.getFightGroups(), 2);
    const std::string fightlog = controller.takeFightLog();
    const std::string damage = controller.getDamage();
    controller.hideFight();
    EXPECT_EQ(controller.getDamage(), "0");

    results.clear();
    ASSERT_TRUE(controller.showReplay(fightlog, keepResult()));
    until("\"The attacker won.\"", kWholeFight);
    EXPECT_EQ(controller.fsvl->object().require<ReplayPlayer>().check().logErrorTime(), 0);
    EXPECT_EQ(controller.getDamage(), damage);
    // btn_close belongs to the message about a replay that strayed; a replay that agrees offers
    // btn_ok without it.
    EXPECT_FALSE(sees("btn_close"));
    tap("btn_ok");
    EXPECT_THAT(results, ElementsAre(FightOutcome::Won));
    EXPECT_EQ(controller.takeFightLog(), "");
    controller.hideFight();

    // The next fight starts with both switches as they were left.
    fight(planOf("1001", "m1"));
    EXPECT_TRUE(controller.fsvl->battle().leftRoles()[0]->frm->autoUseSkill());
    EXPECT_EQ(Time::scale(), FightSceneVL::kDoubleSpeed);
}

TEST_F(FightFlow, BetweenWavesTheSwitchesWorkAndTheNextWaveKeepsThemButThePauseWaits) {
    fightPreference::kAutoUseSkill.set(true);
    fightPreference::kDoubleSpeed.set(false);
    fight(planOf("blade,1002,2001", "m1/m1"));
    until([&] { return controller.fsvl->isToNextSceneing(); }, kWholeFight);

    // While the scene moves on to the next wave, pressing pause opens no panel, but the other two
    // buttons take effect at once: double speed goes from off to on and automatic skills from on
    // to off.
    tap("btn_pause");
    EXPECT_FALSE(sees("panel_pause"));
    tap("btn_doubleSpeed");
    tap("btn_autoFight");
    EXPECT_EQ(Time::scale(), FightSceneVL::kDoubleSpeed);
    EXPECT_FALSE(controller.fsvl->battle().leftRoles()[0]->frm->autoUseSkill());

    until([&] { return controller.fsvl->isFighting(); }, kWholeFight);
    EXPECT_EQ(Time::scale(), FightSceneVL::kDoubleSpeed);
    EXPECT_FALSE(controller.fsvl->battle().leftRoles()[0]->frm->autoUseSkill());
    EXPECT_TRUE(fightPreference::kDoubleSpeed.isOn());
    EXPECT_FALSE(fightPreference::kAutoUseSkill.isOn());
    controller.hideFight();
}

TEST_F(FightFlow, ANewcomersButtonsAreLockedAndGivingUpEndsTheFight) {
    int furthest = 1014;
    // Reads furthest by reference, so raising it from 1014 to 1015 later unlocks the pause button
    // within the same fight.
    CampaignProgress::of = [&](int) { return CampaignProgress{.dungeon = furthest}; };
    const auto profile = std::make_shared<UserVO>(UserVO{.level = 3, .lastLogin = 500, .language = "en_US"});
    LocalPlayer::profile = [profile] { return profile; };
    FightPlan plan = planOf("1001", "m1", FightType::Main);
    plan.seed = FightPlan::kAnySeed;
    plan.dungeonId = 12;
    fight(plan);
    // kAnySeed does not mean a random one here: with this profile and plan the seed has to come
    // out as 1700 on each run.
    EXPECT_EQ(controller.fsvl->battle().random.seed(), 1700);
    EXPECT_THAT(getFightTip(FightType::GuildBoss, 0), HasSubstr("guild boss"));
    EXPECT_NE(getFightTip(FightType::Main, 0), "");

    tap("btn_pause");
    until("\"" + lan("UI_fight_tutorial_cannot_use_befor_18") + "\"");
    EXPECT_FALSE(sees("btn_giveUp"));
    furthest = 1015;
    tap("btn_pause");
    tap("btn_giveUp");
    tap("btn_giveUp");
    EXPECT_THAT(results, ElementsAre(FightOutcome::GaveUp));
    controller.hideFight();
}

TEST_F(FightFlow, TheSidesAreReportedByTheirHeroesMainCharacterAndEnemyMonsters) {
    fight(planOf("1001,m2", "m1,1002"));
    // m2 fights on the player's side but is left out of the report, whereas the enemy's monster m1
    // is listed. Nobody has been hurt yet, so the shares are 1.0000.
    EXPECT_THAT(controller.getMyDieHeros(), ElementsAre("1001_1.0000"));
    EXPECT_THAT(controller.getEnemyDieHeros(), ElementsAre("12_1.0000", "1002_1.0000"));
    controller.hideFight();
}

TEST_F(FightFlow, AnUnseenFightRunsUncoveredAtFullPaceAndPutsThePaceBack) {
    FightPlan plan = planOf("1001,1002", "m1,m2", FightType::MineRob);
    plan.fastAndHide = true;
    fight(plan);
    EXPECT_FALSE(LoadingController::instance().isLoading()) << "the caller's own screen stands in for it";
    EXPECT_NE(Display::instance().targetFrameRate, Display::kDefaultFrameRate);
    untilResult();
    EXPECT_FALSE(LoadingController::instance().isLoading());
    // The frame rate must be back as soon as the result is in, whereas the time scale is checked
    // after hideFight.
    EXPECT_EQ(Display::instance().targetFrameRate, Display::kDefaultFrameRate);
    EXPECT_EQ(checkRecord(fromBase64(controller.takeFightLog())).result, results.at(0));
    controller.hideFight();
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(FightFlow, AScriptHoldingTheSceneReachesTheFightInIt) {
    fight(planOf("1001", "m1"));
    ScriptState lua;
    // Each read of nextFightIndex hands out a new number: two reads differ by 1, and after
    // _infightIndex is set to 40 the next read gives 41. rightRoles[1] is the first enemy, as Lua
    // counts from 1.
    lua.run(R"(
        local scene = FightController.instance.fsvl
        scale = scene.TIME_SCALE
        fighters = #scene.leftRoles + #scene.rightRoles
        local first = scene.nextFightIndex
        step = scene.nextFightIndex - first
        scene._infightIndex = 40
        handedOut = scene.nextFightIndex
        scene.MaxRound = 7
        scene:showRoundBack()
        rounds = scene.Label_round.text
        items = scene.label_item.text
        frameTime = scene.delTime
        scene:tickFlying(0.05)
        controls = scene.btn_pause ~= nil and scene.btn_autoFight ~= nil and scene.btn_doubleSpeed ~= nil
            and scene.btn_select_target ~= nil and scene.btn_giveUp ~= nil and scene.btn_continue ~= nil
            and scene.panel_pause ~= nil and scene.uis ~= nil and scene.fightObjects ~= nil
            and scene.black_sprite ~= nil and scene.mpAndSkillV ~= nil and scene.buffToolTipView ~= nil
        over = scene:thisSceneFinish()
        local index = scene.rightRoles[1].frm.fightIndexId
        found = scene:getRsmByFightIndex(index).frm.fightIndexId == index and scene:getRsmByFightIndex(index) ~= scene.leftRoles[1])");
    EXPECT_EQ(lua.global("scale").toInt(), 1000);
    EXPECT_EQ(lua.global("fighters").toInt(), 2);
    EXPECT_EQ(lua.global("step").toInt(), 1);
    EXPECT_EQ(lua.global("handedOut").toInt(), 41);
    EXPECT_EQ(controller.fsvl->battle().MaxRound, 7);
    EXPECT_EQ(lua.global("rounds").toText(), "[b]7[/b]");
    EXPECT_EQ(lua.global("items").toText(), "x 0");
    EXPECT_TRUE(lua.global("controls").toBool());
    EXPECT_EQ(lua.global("frameTime").toInt(), FramePacer::delTime(Time::scale()));
    EXPECT_FALSE(lua.global("over").toBool());
    EXPECT_TRUE(lua.global("found").toBool());
}

TEST_F(FightFlow, ARecordThatCannotBePlayedSaysSoAndOpensNothing) {
    const std::string entries = entriesOfAFight();
    std::string newer = FightRecord::pack(entries);
    // The first byte of a packed record carries its version, so changing it gets the record
    // refused although its entries are intact.
    newer[0] = 9;
    EXPECT_FALSE(controller.showReplay(toBase64(newer), keepResult()));
    EXPECT_EQ(text("label_message"), "fight version not match");
    expectLogged("版本号");
    tap("btn_ok");

    // One piece breaks off after 90 bytes and the other is just the last state change and the
    // result, with no beginning. Both are packed properly and must still open no fight.
    for (const std::string& damaged : {entries.substr(0, 90), entries.substr(entries.size() - 9)}) {
        EXPECT_FALSE(replay(damaged));
        EXPECT_EQ(text("label_message"), lan("UI_fight_record_damaged"));
        expectLogged("cannot be read");
        tap("btn_ok");
    }
    EXPECT_FALSE(controller.isFighting() || LoadingController::instance().isLoading() || sees("btn_ok"));
}

TEST_F(FightFlow, AReplayThatStraysOrHasNoResultStillEnds) {
    const std::string entries = entriesOfAFight();
    const std::size_t kStateChange = 7, kFinish = 2;
    // The first cut takes the two bytes of the result; the second takes 2 + 20 * 7 = 142 bytes, so
    // 20 state changes go as well.
    for (const std::size_t cut : {kFinish, kFinish + 20 * kStateChange}) {
        ASSERT_TRUE(replay(entries.substr(0, entries.size() - cut)));
        untilResult();
        EXPECT_THAT(results, ElementsAre(FightOutcome::Unfinished));
        controller.hideFight();
    }

    std::string strayed = entries;
    // Alters the second byte of 15 state changes, the 10th to the 24th from the end. For the 10th
    // that is size - 2 - 70 + 1 = size - 71. The result itself is untouched.
    for (std::size_t changes = 10; changes < 25; ++changes)
        ++strayed[entries.size() - kFinish - changes * kStateChange + 1];
    for (const std::string_view answer : {"btn_ok", "btn_close"}) {
        ASSERT_TRUE(replay(strayed));
        until("\"" + lan("UI_fight_record_error") + "\"", kWholeFight);
        tap(answer);
        // btn_ok ends the replay at the message and gives Unfinished; btn_close lets it play on to
        // the recorded result.
        if (answer == "btn_close") {
            until("\"The attacker won.\"", kWholeFight);
            tap("btn_ok");
        }
        EXPECT_THAT(results, ElementsAre(answer == "btn_ok" ? FightOutcome::Unfinished : FightOutcome::Won));
        controller.hideFight();
    }
}

}  // namespace
}  // namespace velmora
