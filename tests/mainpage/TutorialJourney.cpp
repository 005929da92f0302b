#include "campaign/DungeonModel.h"
#include "login/PreLoaderController.h"
#include "mainpage/MainPageController.h"
#include "mainpage/tutorial/Lessons.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/engine/Preferences.h"
#include "platform/widgets/controls/Button.h"
#include "player/UserModel.h"
#include "screen/Screens.h"
#include "support/Journey.h"

namespace velmora {
namespace {

class TutorialJourney : public VeteranJourney {
protected:
    void followTheFinger() {
        until("maskClick");
        tap("maskClick");
    }

    TutorialGuideController& tutorial = TutorialGuideController::Instance();
};

TEST_F(TutorialJourney, ALessonPassesOverAMissingScreenAndGoesOnInTheBag) {
    logIn();
    tutorial.play(lessons::Dungeon1082());
    until("maskClick");
    EXPECT_FALSE(canTap("btn_bag"));
    followTheFinger();
    followTheFinger();
    until("Bag");
    EXPECT_TRUE(tutorial.IsTutoring());
}

TEST_F(TutorialJourney, StepsThatArePassedOverAreStillReported) {
    logIn();
    const int before = UserModel::instance().profile().tutorialStep;
    tutorial.play(lessons::Dungeon1013());
    followTheFinger();
    followTheFinger();
    untilIdle();
    EXPECT_FALSE(tutorial.IsTutoring());
    EXPECT_EQ(UserModel::instance().profile().tutorialStep, before + 2);
}

TEST_F(TutorialJourney, ALessonEndsWhereAScreenThatItOpensIsMissing) {
    logIn();
    MainPageController::instance().hideMainPage();
    SceneObject& row = open("Drive/Form").getAllInChildren<Button>().front()->object();
    row.setTag("Tutorial");
    row.require<Button>().onClick.add([] { featureUnavailable("Forms"); });
    tutorial.play({TutorialVO::pointer(Rect::around({-300, 100}, {200, 50})),
                   TutorialVO::pointer(Rect::around({-300, 0}, {200, 50})).reporting()});
    followTheFinger();
    untilIdle();
    EXPECT_FALSE(tutorial.IsTutoring());
    // Its steps are passed over, but still counted.
    EXPECT_EQ(server().received("User.finishTutorialStep").size(), 1u);
}

TEST_F(TutorialJourney, ASecondTapOnNothingClosesTheLesson) {
    tutorial.play(lessons::hardStages());
    followTheFinger();
    EXPECT_TRUE(tutorial.IsTutoring());
    followTheFinger();
    EXPECT_FALSE(tutorial.IsTutoring());
}

TEST_F(TutorialJourney, OnlyAWinThatIsDueLeadsBackToTheMapOrTeaches) {
    struct Case {
        int stage;
        bool isWon;
        /// The server's count of passed steps.
        int count;
        bool isTaught;
        /// Whether the result points the way back, and the map then teaches.
        bool pointsBack, teaches;
    };
    const Case cases[] = {
        {1022, false, 13, false, false, false}, {1022, true, 13, false, true, true},
        {1022, true, 13, true, false, false},   {1012, true, 3, false, false, false},
        {1012, true, 4, false, false, true},    {1014, true, 9, true, false, true},
        {1014, true, 8, false, true, false},    {2054, true, 13, false, false, false},
        {2082, true, 13, false, false, true},   {2082, true, 13, true, false, false},
    };
    logIn();
    MainPageController::instance().hideMainPage();
    for (const Case& c : cases) {
        const std::string flag = fmt::format("dungeon_{}", c.stage == 2082 ? 2054 : c.stage);
        Preferences::instance().setInt(flag + std::to_string(UserModel::instance().profile().uid), c.isTaught);
        UserModel::instance().profile().tutorialStep = c.count;
        DungeonModel::instance().dungeonFightData.set("dungeonId", c.stage);
        DungeonModel::instance().dungeonFightData.set("win", c.isWon ? 1 : 0);

        tutorial.TriggerDungeonReturn();
        EXPECT_EQ(tutorial.IsTutoring(), c.pointsBack) << c.stage << " at " << c.count;
        tutorial.HideView();
        tutorial.TriggerTutorial();
        EXPECT_EQ(tutorial.IsTutoring(), c.teaches) << c.stage << " at " << c.count;
        tutorial.HideView();
        untilIdle();
    }
}

TEST_F(TutorialJourney, TheHardTracksGuideWaitsUntilTheTrackIsOpen) {
    logIn();
    server().patchSave("campaign", R"({"dungeon": 1055})");
    for (const int level : {4, 5}) {
        server().patchSave("user", fmt::format(R"({{"level": {}}})", level));
        PreLoaderController::instance().reloadGame();
        logIn();
        // The veteran has been shown it.
        Preferences::instance().setInt("first_hard_dungeon" + std::to_string(UserModel::instance().profile().uid), 0);
        tap("MainPage/btn_fight");
        until("DungeonMain2");
        untilIdle();
        wait(1);
        EXPECT_EQ(sees("maskClick"), level == 5) << level;
        EXPECT_EQ(tutorial.GetPrefsValue("first_hard_dungeon"), level == 5 ? 1 : 0) << level;
    }
}

TEST_F(TutorialJourney, AFlagSetBeforeTheFetchJoinsTheServersFlags) {
    server().refuse("User.getPlayerPrefs", 13, "Not now.");
    PreLoaderController::instance().openMainPage = [this] { tutorial.InitPrefsValue(); };
    logIn();
    server().patchSave("tutorial", R"({"flags": "a,,b"})");
    tutorial.SavePrefsValue("c");
    untilIdle();
    EXPECT_EQ(tutorial.GetPrefsValue("c"), 1);
    EXPECT_TRUE(server().received("User.savePlayerPrefs").empty());

    tutorial.InitPrefsValue();
    untilIdle();
    EXPECT_EQ(server().saved("tutorial", "/flags"), R"("a,b,c")");
    EXPECT_EQ(tutorial.GetPrefsValue("b"), 1);
}

}  // namespace
}  // namespace velmora
