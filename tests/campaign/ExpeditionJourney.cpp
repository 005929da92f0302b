/*
 * Plays the expedition through its screens against a test server: from the town to the map, a
 * level, the line-up, the fight, its result and back to the map. A test usually stores a line-up
 * and patches the saved run first, then taps its way on with the fixture's helpers. What it checks
 * is the map's marks, the reports the server received and the record that ExpeditionModel holds. A
 * reply that is to be replaced or refused has to be set up before the step that asks for it.
 */
#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/TeamModel.h"
#include "battle/scene/FightController.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/flow/FightPreferences.h"
#include "campaign/expedition/ExpeditionModel.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/json/JsonMapper.h"
#include "lineup/FightParterModel.h"
#include "login/PreLoaderController.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneObject.h"
#include "player/UserModel.h"
#include "support/Journey.h"
#include "support/LineUpPlaces.h"

namespace velmora {
namespace {

constexpr double kLongFight = 600;
// Bounds the tapping in leaveResult, so that a result which never closes ends in a failed wait for
// the map and not in an endless loop.
constexpr int kMostTaps = 8;
constexpr const char* kFinish = "UserExpedition.finishOneLevel";
constexpr const char* kStatistics = "UserExpedition.getExpeditionStatistics";

class ExpeditionJourney : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        enterTown();
    }

    void enterTown() {
        logIn();
        untilIdle();
        // No test here taps a skill, so the fighters have to use theirs by themselves.
        fightPreference::kAutoUseSkill.set(true);
    }

    void openMap() {
        tap("btn_expediton");
        untilMap();
    }

    void untilMap() {
        until("ExpeditionPanel");
        untilIdle();
    }

    /// Opens the map on a run that has come so far.
    void resume(const std::string& run) {
        // The save is patched between two visits: the map is left first, and the second opening
        // shows the patched run.
        openMap();
        tap("ExpeditionPanel/btn_return");
        server().patchSave("expedition", R"({"run": )" + run + "}");
        openMap();
    }

    // The key ends in the player's uid, so this works only after the login in SetUp. For uid 7 it
    // would be "ParterExpedition7".
    static void lineUp(std::string_view units) {
        Preferences::instance().setString("ParterExpedition" + std::to_string(UserModel::instance().profile().uid),
                                          units);
    }

    void tapLevel(int index) { tap("level" + std::to_string(index) + "/sprite_bottom"); }

    void startFight() {
        tap("ExpeditionSub/btn_fight");
        tap("FightParter/btn_fight");
        // The scene comes some time after the tap, and side() reaches straight into it, so nobody
        // may call side() before this wait is over.
        until([] { return FightController::instance().fsvl && FightController::instance().fsvl->hasBattle(); });
    }

    static TeamModel& side(bool isLeft) { return FightController::instance().fsvl->model().team(isLeft); }

    // Waits for the fight to end, then taps the result until the map shows, with a pause after
    // each tap for the next page or the map to come up.
    void leaveResult() {
        until("FightResultDungeon/Panel/Sprite", kLongFight);
        for (int taps = 0; taps < kMostTaps && !sees("ExpeditionPanel"); ++taps) {
            tap("FightResultDungeon/Panel/Sprite");
            wait(1);
        }
        untilMap();
    }

    // Fails if no rewards are showing. The view is hidden by a direct call, and the two steps let
    // it go before the next tap.
    void dismissAwards() {
        untilIdle();
        EXPECT_TRUE(GetSomethingView::isShowing());
        GetSomethingView::HideView();
        step(2);
    }

    static const ExpeditionVO& record() { return ExpeditionModel::instance().record(); }
};

TEST_F(ExpeditionJourney, WoundsDeathsAndEnergyLastUntilAReset) {
    lineUp("-1,3013,3007,1008");
    // An entry is a unit's id and the share of health it has left: 1005 has fallen, 1002 has a
    // quarter.
    resume(R"({"dieHeros": "1005_0,1002_0.2500"})");
    tapLevel(0);
    startFight();
    // The condition also acts: each time it is asked it takes the health of the fourth in the
    // line-up, 1008, so that exactly this hero is lost in a fight the others win.
    const auto keepsOneDown = [this] {
        side(true).fightRoles.at(3)->currentHp = 0;
        return sees("FightResultDungeon");
    };
    until(keepsOneDown, kLongFight);
    leaveResult();

    const auto report = server().received(kFinish).at(0);
    EXPECT_EQ(report.at("win"), "1");
    EXPECT_EQ(report.at("enemyHeros"), " 20_0,21_0,22_0");
    EXPECT_NE(report.at("fightlog"), "");
    EXPECT_TRUE(sees("level0/sprite_pass") && sees("level1/sprite_curr"));
    // The fallen hero has left the stored line-up, so the next level starts with the other three.
    EXPECT_EQ(FightParterModel::instance().HeroIds(), "-1,3013,3007");
    // Kept as a copy, because the second fight is compared with the wounds the first one left.
    const CarriedHp wounds = record().GetDieHerosHp();
    EXPECT_TRUE(hasFallen(wounds, 1008) && hasFallen(wounds, 1005));
    EXPECT_EQ(wounds.at(1002), 0.25f) << "those who sat the fight out keep their wounds";

    tapLevel(1);
    startFight();
    // Energy goes on from the number reported after the first fight, and health from the share in
    // the record.
    EXPECT_EQ(side(true).initMp, std::stoi(report.at("mp")));
    EXPECT_EQ(side(true).fightRoles.at(1)->initHp, wounds.at(3013));
    leaveResult();

    // The one reset brings rewards and clears all wounds; the second tap finds none left and only
    // gets a message.
    tap("btn_reset");
    tap("MessageBox1/btn_ok");
    dismissAwards();
    EXPECT_TRUE(sees("level0/sprite_curr"));
    EXPECT_TRUE(record().GetDieHerosHp().empty());
    EXPECT_EQ(text("btn_reset"), "Reset (0)");
    tap("btn_reset");
    until("\"No resets are left today.\"");
}

TEST_F(ExpeditionJourney, ALostFightCostsTheHeroAndLeavesTheLevelStanding) {
    lineUp("1008");
    resume(R"({"currentLv": 13})");
    tapLevel(13);
    startFight();
    leaveResult();
    EXPECT_EQ(server().received(kFinish).at(0).at("dieHeros"), " 1008_0");
    EXPECT_TRUE(sees("level13/sprite_curr"));
    // Even a lost fight records the enemies' health, so the next try meets them as they were left.
    EXPECT_GE(record().GetEnemyHp().size(), 4u);

    tapLevel(13);
    tap("ExpeditionSub/btn_fight");
    until("FightParter");
    EXPECT_EQ(count("grid/sprite_selected"), 1) << "nobody is chosen, and the dead hero is marked";
}

TEST_F(ExpeditionJourney, AFightThatCannotBeBuiltLeadsBackToTheMap) {
    lineUp("1008");
    resume(R"({"currentLv": 13})");
    tapLevel(13);
    tap("ExpeditionSub/btn_fight");
    until("FightParter");
    // Heroes whose skills a damaged reply spoilt build no fight, once the line-up has closed: before, nothing could be
    // touched.
    lineup::spoilTheChosenHeroesSkills();
    tap("FightParter/btn_fight");
    untilMap();
    // The error in the log is part of what is expected here, and no fight may be left marked as
    // running.
    expectLogged(lineup::kUnknownSkill);
    EXPECT_FALSE(FightController::instance().isFighting());
}

TEST_F(ExpeditionJourney, AReportWhoseRecordDoesNotReadStillEndsOnTheResult) {
    lineUp("1008");
    resume(R"({"currentLv": 13})");
    const int level = record().currentLv();
    tapLevel(13);
    // The record's data is normally a JSON text; here an object comes in its place.
    server().replace(kFinish, R"({"code": 11, "data": {"userExpedition": {"data": {"text": ""}}}})");
    startFight();
    // Before, the fight's scene stayed with nothing that leads out.
    leaveResult();
    EXPECT_EQ(record().currentLv(), level);
}

TEST_F(ExpeditionJourney, DeadEnemiesStayAwayAndARefusedReportLeadsBackToTheMap) {
    lineUp("-1,3013,3007");
    // Enemy 20 has fallen, 21 has half its health, and 22 is not listed and so unhurt.
    resume(R"({"enemyHeros": " 20_0,21_0.5"})");
    tapLevel(1);
    step(2);
    EXPECT_FALSE(sees("Sprite_die") || sees("ExpeditionSub/btn_fight"));
    tap(Vec2{-520, 0});
    tapLevel(0);
    step(2);
    // Only level 0 is the current one and shows its dead; level 1 showed neither a mark nor a
    // fight button.
    EXPECT_EQ(count("Sprite_die"), 1);

    server().refuse(kFinish, 1, "Not now.");
    startFight();
    ASSERT_EQ(side(false).fightRoles.size(), 2u);
    // The dead enemy gets no place in the fight, so 21 moves up to index 0. The report further
    // down still names 20, or its death would be lost.
    EXPECT_EQ(side(false).fightRoles[0]->fightIndexId, 21);
    EXPECT_EQ(side(false).fightRoles[0]->initHp, 0.5f);
    until("\"Not now.\"", kLongFight);
    EXPECT_EQ(server().received(kFinish).at(0).at("enemyHeros"), " 20_0,21_0,22_0");
    tap("MessageBox1/btn_ok");
    untilMap();
    EXPECT_TRUE(sees("level0/sprite_curr"));
}

TEST_F(ExpeditionJourney, ABoxAddsToTheTreasureMapAndTheRunSurvivesARestart) {
    resume(R"({"currentLv": 11, "dieHeros": "1008_0", "mp": 7})");
    EXPECT_EQ(find("ExpeditionPanel/bg").localPosition().x, -600);
    drag(Vec2{0, 200}, {-300, 200});
    // The drag asks for 300 to the left, but the map stops after 18, at its edge.
    EXPECT_EQ(find("ExpeditionPanel/bg").localPosition().x, -618);

    const int pieces = std::stoi(text("btn_treasure/label_count"));
    tapLevel(11);
    dismissAwards();
    // A box has no fight, so nobody is reported fallen. The hero who fell earlier stays so all the
    // same, as the check after the restart shows.
    EXPECT_EQ(server().received(kFinish).at(0).at("dieHeros"), " ");
    EXPECT_EQ(text("btn_treasure/label_count"), std::to_string(pieces + 1));

    // With the server and the game both started anew, what is seen afterwards can only come from
    // the save.
    server().stop();
    server().start();
    PreLoaderController::instance().reloadGame();
    enterTown();
    openMap();
    EXPECT_TRUE(sees("level12/sprite_curr") && sees("huangse"));
    EXPECT_TRUE(hasFallen(record().GetDieHerosHp(), 1008));
    EXPECT_EQ(record().jsonTmpData()["mp"].toInt(), 7);
    tap("btn_treasure");
    dismissAwards();
    // The box gave one piece and the treasure took five.
    EXPECT_EQ(text("btn_treasure/label_count"), std::to_string(pieces + 1 - 5));
}

TEST_F(ExpeditionJourney, TheStatisticsCopeWithShortAndEmptyLists) {
    resume(R"({"currentLv": 6})");
    // Empty data leaves the server's own reply in place. The labels are read before the panel is
    // closed, as they go with it.
    const auto shareFor = [this](const std::string& data) {
        if (!data.empty()) server().replace(kStatistics, R"({"code": 11, "data": )" + data + "}");
        tap("btn_rank");
        until("RankPanel");
        const std::string shown = text("Label_4") + " " + text("Label_over");
        tap("RankPanel/btn_return");
        return shown;
    };
    EXPECT_EQ(shareFor(""), "41 You are ahead of 44,28% of all players.");
    EXPECT_EQ(shareFor(R"({"myLevel": 1, "list": {"b": 3, "a": 5}})"), "5 You are ahead of 37,50% of all players.");
    EXPECT_EQ(shareFor(R"({"myLevel": 1, "list": {"a": 3, "b": 1}})"), "3 You are ahead of 100% of all players.");
    // A list that adds up to nothing gives 0%, with no division by zero.
    EXPECT_EQ(shareFor(R"({"myLevel": 0, "list": {"a": 0}})"), "0 You are ahead of 0% of all players.");

    server().replace(kStatistics, R"({"code": 11, "data": {"empty": true}})");
    tap("btn_rank");
    until("\"There is no ranking yet.\"");
}

TEST_F(ExpeditionJourney, ARefusedRecordLeavesThePlayerInTown) {
    openMap();
    tapLevel(0);
    tap("ExpeditionSub/btn_fight");
    server().refuse("UserExpedition.getUserExpedition", 1, "Closed.");
    // Leaving the line-up asks for the record again, and that request is refused. openMap then
    // taps a button of the town, which works only if the player has landed there.
    tap("FightParter/btn_return");
    tap("MessageBox1/btn_ok");
    openMap();
}

}  // namespace
}  // namespace velmora
