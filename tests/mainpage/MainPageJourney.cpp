#include "activities/ActivityController.h"
#include "foundation/text/Lan.h"
#include "login/PreLoaderController.h"
#include "mainpage/MainPageController.h"
#include "mainpage/ModuleOpenController.h"
#include "net/Post.h"
#include "platform/script/ScriptManager.h"
#include "player/UserModel.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class MainPageJourney : public VeteranJourney {
protected:
    void logInUpToTheNotice() {
        showLogin();
        until("btn_guest");
        tap("btn_guest");
        untilIdle();
        if (sees("btn_login_platform_1")) tap("btn_login_platform_1");
        untilIdle();
    }

    void expectFloated(std::string_view words) {
        until(fmt::format("\"{}\"", words), 5);
        untilGone("MessageText");
    }
};

TEST_F(MainPageJourney, AReturningPlayerSeesTheNoticeAndTheirStanding) {
    logInUpToTheNotice();
    EXPECT_THAT(texts("PopUpNotice"), testing::Contains(HasSubstr("Welcome to Velmora")));
    tap("PopUpNotice/btn_ok");

    const UserModel& store = UserModel::instance();
    EXPECT_EQ(text("label_name"), store.profile().name);
    EXPECT_EQ(text("label_level"), "40");
    EXPECT_THAT(text("label_exp"), testing::StartsWith("0/"));
    EXPECT_EQ(text("label_power"), std::to_string(store.GetTop5Power()));
    EXPECT_GT(store.GetTop5Power(), store.mainRole().score);
    EXPECT_FALSE(sees("Sprite_lock"));
    EXPECT_TRUE(sees("btn_bag/notice_icon"));
    EXPECT_EQ(server().received("UserActivity.getUserActivity").size(), 2u);
    until("little");

    tap("btn_bag");
    EXPECT_FALSE(sees("MainPage"));
    tap("Bag/btn_close1");
    until("MainPage");
}

TEST_F(MainPageJourney, ALockedButtonSaysWhatOpensIt) {
    logIn();
    UserModel::instance().profile().level = 17;
    MainPageController::instance().showMainPage();
    untilIdle();
    EXPECT_EQ(count("Sprite_lock"), 1);
    tap("btn_mine");
    expectFloated("Opens at level 18");
    EXPECT_EQ(ModuleOpenController::instance().ModelOpenCondition(ModuleName::Mine), "Needs level 18");

    UserModel::instance().profile().level = 18;
    tap("btn_mine");
    expectFloated(lan("UI_feature_unavailable"));
    EXPECT_TRUE(sees("MainPage"));
}

TEST_F(MainPageJourney, TheServerSwitchesBadgesOverTheComputedOnes) {
    logIn();
    server().push(R"({"from": -10, "c": "btn_rank", "name": 1})");
    server().push(R"({"from": -10, "c": "btn_bag", "name": 0})");
    until("btn_rank/notice_icon");
    untilGone("btn_bag/notice_icon");
}

TEST_F(MainPageJourney, ItComesBackWhenTheWayOutIsRefused) {
    logIn();
    server().refuse("UserTask.getUserTasks", 13, "Not now.");
    MainPageController::instance().leaveFor([] { post(ActionConfig::USERTASK_GETUSERTASKS, {}); });
    EXPECT_FALSE(sees("MainPage"));
    tap("MessageBox1/btn_ok");
    until("MainPage", 1);
}

TEST_F(MainPageJourney, AWindowOpenedWhileADoorWaitsLeavesTheTownBehindIt) {
    logIn();
    tap("btn_zhaHuoDian");
    tap("btn_facebook");
    wait(1);
    tap("Facebook/btn_close");
    EXPECT_TRUE(canTap("btn_facebook"));
}

TEST_F(MainPageJourney, AFailedStartUpRequestCostsOnlyTheNoticeOfThatLogin) {
    server().refuse("UserGem.getUserGem", 13, "Not now.");
    logInUpToTheNotice();
    tap("MessageBox1/btn_ok");
    wait(1);
    EXPECT_TRUE(canTap("btn_bag"));

    PreLoaderController::instance().reloadGame();
    logInUpToTheNotice();
    EXPECT_EQ(count("PopUpNotice"), 1);
}

TEST_F(MainPageJourney, ANewPlayerGetsTheStoryDespiteAFailedRequest) {
    logIn();
    server().patchSave("user", R"({"tutorialStep": 0})");
    PreLoaderController::instance().reloadGame();
    server().refuse("UserGem.getUserGem", 13, "Not now.");
    logIn();
    EXPECT_FALSE(sees("Story"));
    tap("MessageBox1/btn_ok");
    until("Story");
    EXPECT_FALSE(sees("MainPage"));
}

TEST_F(MainPageJourney, AnActivityScriptLightsItsBadgeAndReturnsToTheTown) {
    logIn();
    ScriptState& scripts = ScriptManager::instance().state();
    scripts.run(R"(
        function getUserSevenDayAward(done)
            json_userSevenData = {awardDays = 7, lastGetAwardTime = 0, lastMonthAwardTime = 0}
            done()
        end
        function showActivity(now, shown, closed, page)
            json_userSevenData.lastMonthAwardTime = now
            closeActivity = closed
        end)");
    ActivityController::instance().CheckNewAward();
    until("btn_active/notice_icon", 2);
    tap("btn_active");
    EXPECT_FALSE(sees("MainPage"));
    scripts.run("closeActivity()");
    wait(2);
    EXPECT_TRUE(sees("btn_active"));
    EXPECT_EQ(ActivityController::instance().activeRedState(), sees("btn_active/notice_icon"));
}

}  // namespace
}  // namespace velmora
