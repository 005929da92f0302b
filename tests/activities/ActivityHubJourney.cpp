#include "activities/ActivityController.h"
#include "activities/SevendaysModel.h"
#include "activities/TaskModel.h"
#include "common/rewards/GetSomethingView.h"
#include "login/PreLoaderController.h"
#include "net/content/DynamicScript.h"
#include "platform/host/Store.h"
#include "platform/script/ScriptManager.h"
#include "player/PlayerScope.h"
#include "shop/VIPModel.h"
#include "support/Journey.h"

namespace velmora {
namespace {

class ActivityHubJourney : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        untilIdle();
    }

    /// One award of each page waits for the veteran, who has topped up 600 diamonds.
    void openEverything() {
        server().patchSave("signIn", R"({"awardDays": 0, "lastGetAwardTime": 0, "lastMonthAwardTime": 0})");
        server().patchSave("levelUpGifts", R"({"got": "10,30,40"})");
        server().patchSave("arenaGifts", R"({"got": ""})");
        server().patchSave("timedActivities", R"({"40": {"gotAward": "100", "lastGetAwardTime": 0},
                                                  "41": {"gotAward": "", "lastGetAwardTime": 0}})");
        server().patchSave("vip", R"({"recharge_num": 600, "userRechargeAwards": "2_1"})");
        VIPModel::instance().GetUserVip();
        untilIdle();
    }

    void openEvents() {
        tap("btn_active");
        until("ActivityVL", 3);
        untilIdle();
    }

    void page(int tab) {
        tap(fmt::format("tabs/tab_{}", tab));
        step(2);
    }

    /// Claims the row by the action, and closes the reward pop-up.
    void claim(std::string_view row, std::string_view action) {
        const std::size_t before = posted(action);
        tap(fmt::format("{}/btn_get", row));
        untilIdle();
        EXPECT_EQ(posted(action), before + 1) << action;
        EXPECT_TRUE(GetSomethingView::isShowing())
            << action << (sees("MessageBox1") ? text("MessageBox1/label_message") : "");
        GetSomethingView::HideView();
        step(2);
    }
};

TEST_F(ActivityHubJourney, EachPageClaimsAndTheTownsBadgeGoesOut) {
    EXPECT_TRUE(sees("MainPage")) << "the veteran has claimed all, so nothing covers the town";
    openEverything();
    openEvents();
    EXPECT_EQ(text("label_page"), "Weekly Sign-in");
    EXPECT_TRUE(sees("tabs/tab_0/badge"));
    claim("row_0", "UserSevenDayAward.getSevenDayAward");
    EXPECT_EQ(text("row_0/btn_get/Label"), "Claimed");
    EXPECT_FALSE(canTap("row_1/btn_get")) << "one day at a time";
    EXPECT_FALSE(sees("tabs/tab_0/badge"));

    page(1);
    claim("row_1", "UserSevenDayAward.getMonthAward");
    page(2);
    EXPECT_EQ(text("row_1/label_name"), "Reach level 20");
    claim("row_1", "UserLevelUpAward.getLevelUpAward");
    EXPECT_EQ(server().received("UserLevelUpAward.getLevelUpAward").at(0).at("id"), "20");
    page(3);
    claim("row_0", "UserArenaLiBao.getArenaLiBao");
    page(4);
    claim("row_1", "UserVip.getRechargeAward");
    EXPECT_EQ(text("row_2/btn_get/Label"), "Top up") << "2000 is not reached";
    page(6);
    claim("row_1", "UserActivity.getRechargeActivityAward");
    EXPECT_EQ(server().received("UserActivity.getRechargeActivityAward").at(0).at("money"), "300");
    page(7);
    claim("row_0", "UserActivity.getDailyActivityAward");

    // The level gifts above the veteran's level are still to come, and only they.
    page(2);
    for (const char* claimed : {"row_0", "row_1", "row_2", "row_3"})
        EXPECT_EQ(text(fmt::format("{}/btn_get/Label", claimed)), "Claimed");
    EXPECT_EQ(text("row_4/btn_get/Label"), "Not yet");

    tap("btn_close");
    until("MainPage", 2);
    untilIdle();
    step(40);
    EXPECT_FALSE(sees("btn_active/notice_icon"));
}

// At noon a player who has not eaten finds the events screen open at the login; its last page serves the lunch, and
// once it is eaten nothing opens the screen again.
TEST_F(ActivityHubJourney, AWaitingLunchOpensTheScreenUntilItIsEaten) {
    server().patchSave("tasks", R"({"claimed": []})");
    const auto logInAgain = [this] {
        PreLoaderController::instance().reloadGame();
        logIn();
        untilIdle();
        step(10);
    };
    logInAgain();
    until("ActivityVL", 3);
    untilIdle();
    EXPECT_TRUE(sees("tabs/tab_8/badge"));
    page(8);
    EXPECT_EQ(text("label_page"), "Meals");
    EXPECT_EQ(text("row_0/label_name"), "Lunch");
    EXPECT_EQ(text("row_0/label_progress"), "Served from 12:00");
    EXPECT_EQ(text("row_1/label_name"), "Supper");
    EXPECT_EQ(text("row_1/btn_get/Label"), "Not served");
    EXPECT_FALSE(canTap("row_1/btn_get")) << "supper is at six";

    claim("row_0", "UserTask.finishTask");
    EXPECT_EQ(server().received("UserTask.finishTask").at(0).at("taskId"), "100001");
    EXPECT_EQ(text("row_0/btn_get/Label"), "Claimed");
    EXPECT_FALSE(sees("tabs/tab_8/badge"));
    EXPECT_FALSE(TaskModel::Instance().wineRed);

    tap("btn_close");
    until("MainPage", 2);
    untilIdle();
    step(40);
    EXPECT_FALSE(sees("btn_active/notice_icon"));
    logInAgain();
    EXPECT_FALSE(sees("ActivityVL"));
    EXPECT_TRUE(canTap("btn_active"));
}

// The fund is bought in the store while the screen is open; the confirmed purchase reaches the screen, which offers the
// fund's first gifts at once.
TEST_F(ActivityHubJourney, TheFundBoughtInTheStoreOpensItsGifts) {
    LocalStore::instance().outcome = LocalStore::Outcome::Pays;
    openEvents();
    page(5);
    EXPECT_EQ(text("row_0/label_name"), "Buy the growth fund");
    EXPECT_FALSE(canTap("row_1/btn_get"));
    tap("row_0/btn_get");
    for (int round = 0; round < 4; ++round) {
        untilIdle();
        wait(2.5);
    }
    untilIdle();
    if (sees("MessageBox1/btn_ok")) tap("MessageBox1/btn_ok");
    EXPECT_EQ(text("row_0/label_name"), "Reach level 10");
    claim("row_0", "UserChengZhangJiJin.getChengZhangJiJinAward");
    EXPECT_EQ(text("row_4/btn_get/Label"), "Not yet");
}

TEST_F(ActivityHubJourney, ARefusedClaimLeavesTheRowToTryAgain) {
    openEverything();
    openEvents();
    server().refuse("UserSevenDayAward.getSevenDayAward", 13, "Not today.");
    tap("row_0/btn_get");
    untilIdle();
    EXPECT_EQ(text("MessageBox1/label_message"), "Not today.");
    tap("MessageBox1/btn_ok");
    EXPECT_TRUE(canTap("row_0/btn_get"));
    tap("btn_close");
    until("MainPage", 2);
}

// A script without a screen, or one that breaks while opening it, leaves the player in the town.
TEST_F(ActivityHubJourney, AScriptThatCannotOpenTheScreenKeepsTheTown) {
    ScriptManager::instance().state().run(R"(function showActivity() error("no screen today") end)");
    tap("btn_active");
    step(2);
    EXPECT_TRUE(canTap("btn_active"));
    expectLogged("no screen today");
}

// A page that breaks once the screen is there: the half-drawn screen goes with the town back in front, and is not left
// behind the town.
TEST_F(ActivityHubJourney, AScreenThatBreaksWhileOpeningGoesWithTheTownBack) {
    ScriptManager::instance().state().run(
        R"(shipped = showActivity function showActivity(...) shipped(...) error("page torn") end)");
    tap("btn_active");
    step(2);
    untilIdle();
    EXPECT_FALSE(sees("ActivityVL"));
    EXPECT_TRUE(canTap("btn_active"));
    expectLogged("page torn");
}

// What waits for the screen to close, such as the request for a rating at the end of the first chapter, waited for a
// later screen when this one could not open.
TEST_F(ActivityHubJourney, WhatWaitsForTheScreenComesWhenItCannotOpen) {
    const char* const scripts[] = {
        R"(shipped = showActivity function showActivity(...) shipped(...) error("page torn") end)",
        R"(function showActivity() error("no screen today") end)",
    };
    for (const char* script : scripts) {
        ScriptManager::instance().state().run(script);
        int ran = 0;
        ActivityController::instance().onNextHide([&ran] { ++ran; });
        tap("btn_active");
        step(2);
        untilIdle();
        EXPECT_EQ(ran, 1) << script;
        EXPECT_TRUE(canTap("btn_active")) << script;
    }
    expectLogged("page torn");
    expectLogged("no screen today");
}

// A script that runs on or grabs memory is stopped by a limit, whether it came with the game's content or was run
// directly: the stop is logged, its screen closes and the town plays on.
TEST_F(ActivityHubJourney, AScriptStoppedByALimitClosesItsScreen) {
    const std::string builtIn = DynamicScript::ReadLuaFile("Activity.ActivityVL").value();
    server().setContent("scripts/Activity/ActivityVL.lua", builtIn + "\nfunction update() while true do end end");
    PreLoaderController::instance().reloadGame();
    logIn();
    untilIdle();
    const std::pair<const char*, const char*> runaways[] = {
        {"", "instructions"},
        {"shipped = showActivity function showActivity(...) shipped(...) while true do end end", "instructions"},
        {"showActivity = shipped function update() local kept = {} while true do kept[#kept + 1] = string.rep('x', 2 ^ "
         "20) .. #kept end end",
         "MB"},
    };
    for (const auto& [source, limit] : runaways) {
        ScriptManager::instance().state().run(source);
        const int stopsBefore = ScriptState::limitStops();
        tap("btn_active");
        step(3);
        EXPECT_EQ(ScriptState::limitStops(), stopsBefore + 1) << source;
        EXPECT_FALSE(sees("ActivityVL")) << source;
        expectLogged(limit);
        untilIdle();
        EXPECT_TRUE(canTap("btn_active")) << source;
    }
}

// Values that are not what they should be give no badge, and the town's tick goes on.
TEST_F(ActivityHubJourney, BadValuesOfTheScriptsTablesGiveNoBadge) {
    ScriptManager::instance().state().run(R"(
        function GetUserActivity(done)
            activityData = {["40"] = {totalMoney = "lots", gotAward = 7}, ["41"] = {lastGetAwardTime = {}},
                            ["9999"] = {totalMoney = "5"}}
            done()
        end
        function getUserSevenDayAward(done)
            json_userSevenData = {awardDays = "7", lastGetAwardTime = "soon", lastMonthAwardTime = {}}
            done()
        end)");
    ActivityController::instance().CheckNewAward();
    ActivityController::instance().RefreshActivityData();
    EXPECT_TRUE(ActivityController::instance().activityData().Contains("9999"));
    EXPECT_NO_THROW(ActivityController::instance().activeRedState());
    step(40);
    EXPECT_TRUE(canTap("btn_active"));
}

// What the events' script published belongs to its player: another player starts without it.
TEST_F(ActivityHubJourney, AnotherPlayerStartsWithoutTheFirstPlayersEvents) {
    EXPECT_TRUE(ActivityController::instance().activityData().isPresent());
    SevendaysModel::instance().sdvTime = std::make_shared<SevenDaysVO>();
    PlayerScope::enter("another server", 424242);
    EXPECT_TRUE(ActivityController::instance().activityData().isAbsent());
    EXPECT_FALSE(SevendaysModel::instance().sdvTime);
}

}  // namespace
}  // namespace velmora
