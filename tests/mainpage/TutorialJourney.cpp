/*
 * Checks when tutorial lessons begin, where they point and which flags and step counts they leave
 * behind. Most tests write a state into the local server's save, reload and log in so that the
 * client takes it over, then start a lesson directly or through its trigger and follow it by
 * tapping the mask. Others set the client's models and preferences by hand. Results are read from
 * the screen, the models and the requests that the server received. The controllers and models are
 * singletons, so a lesson left open or a flag left set carries over into the next step.
 */
#include "battle/scene/FightController.h"
#include "campaign/DungeonModel.h"
#include "heroes/AvatarPanelModel.h"
#include "lineup/FightParterController.h"
#include "login/PreLoaderController.h"
#include "mainpage/MainPageController.h"
#include "mainpage/tutorial/Lessons.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/engine/Preferences.h"
#include "platform/widgets/Widget.h"
#include "player/PlayerScope.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "player/records/RankVO.h"
#include "pvp/arena/BattleAreaModel.h"
#include "screen/Screens.h"
#include "support/Journey.h"

namespace velmora {
namespace {

class TutorialJourney : public VeteranJourney {
protected:
    // Takes one step of a lesson. The pop-ups are cleared inside the awaited condition because
    // they may turn up while the mask is still on its way; a single check beforehand would miss
    // them and the wait would not end.
    void followTheFinger() {
        until([&] {
            // An award that a lesson claims is tapped away, as the player would.
            if (!sees("TutorialGuide") && canTap("GetSomething/btn_ok")) tap("GetSomething/btn_ok");
            if (canTap("Panel_Achievement/Sprite")) tap("Panel_Achievement/Sprite");
            return canTap("maskClick");
        });
        tap("maskClick");
    }

    /// Logs in with the campaign's next stage here, where the lesson's tasks are due.
    void logInAt(int nextStage) {
        // The first login comes before the save is patched. The client then still holds the old
        // stage, so the game is reloaded and logged in once more to fetch the new one.
        logIn();
        server().patchSave("campaign", fmt::format(R"({{"dungeon": {}}})", nextStage));
        PreLoaderController::instance().reloadGame();
        logIn();
    }

    TutorialGuideController& tutorial = TutorialGuideController::Instance();
};

TEST_F(TutorialJourney, TheBagLessonClaimsItsTaskOnTheWay) {
    // The task's experience raises the level in the middle of the lesson.
    logIn();
    // This needs no reload of its own, because logInAt reloads after its own patch and so brings
    // in both.
    server().patchSave("user", R"({"level": 4, "exp": 100})");
    logInAt(1083);
    tutorial.play(lessons::Dungeon1082());
    until("maskClick");
    EXPECT_FALSE(canTap("btn_bag"));
    // Back to town, the tasks, the first of them, its words, and out again.
    for (int step = 0; step < 5; ++step)
        followTheFinger();
    // Five taps have claimed the task. The level was patched to 4, so anything above it below
    // shows that the claim's reward reached the client while the lesson was still running.
    EXPECT_EQ(server().received("UserTask.finishTask").at(0).at("taskId"), "18");
    EXPECT_GT(UserModel::instance().profile().level, 4);
    followTheFinger();
    until("Bag");
    EXPECT_TRUE(tutorial.IsTutoring());
}

TEST_F(TutorialJourney, TheFirstTaskLeadsToTheNextStageAndTheStepsAreReported) {
    logInAt(1014);
    // The lesson before set the first two of the five.
    UserModel& player = UserModel::instance();
    player.ComposeRune(1);
    player.ComposeRune(2);
    untilIdle();
    // Read after the runes have settled, so that the differences checked below come from the
    // lesson alone.
    const int before = player.profile().tutorialStep, grade = player.mainRole().evolveLv;
    tutorial.play(lessons::Dungeon1013());
    // Back to town, the leader's panel and its advance, the tasks, and the first task's way to its stage.
    for (int step = 0; step < 10; ++step)
        followTheFinger();
    until("DungeonMain2");
    untilIdle();
    EXPECT_EQ(player.mainRole().evolveLv, grade + 1);
    EXPECT_EQ(player.profile().tutorialStep, before + 2);
    EXPECT_EQ(server().received("UserTask.finishTask").size(), 0u) << "the first task is not done yet";
}

TEST_F(TutorialJourney, TheLeaderPutsOnAHelmWhereTheLessonPoints) {
    logInAt(1015);
    UserModel& player = UserModel::instance();
    // Takes off the helm that is worn now. The assertion below makes sure that the slot is empty,
    // as otherwise a helm at the end would prove nothing about the lesson.
    AvatarPanelModel::instance().changeEquip(player.mainRole().id, "", std::to_string(player.mainRole().equipHair),
                                             AvatarPanelModel::kOwnPlace);
    untilIdle();
    ASSERT_EQ(player.mainRole().equipHair, 0);
    tutorial.play(lessons::Dungeon1014());
    // The lesson may end in fewer than twelve taps; the bound keeps one that never ends from
    // looping forever. Going idle after each tap lets its effects arrive before IsTutoring is
    // asked again.
    for (int step = 0; step < 12 && tutorial.IsTutoring(); ++step) {
        followTheFinger();
        untilIdle();
    }
    EXPECT_FALSE(tutorial.IsTutoring());
    EXPECT_NE(player.mainRole().equipHair, 0);
    EXPECT_FALSE(sees("AvatarChange")) << "the lesson leaves the panel";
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
        /// Whether the result will point the way back no more.
        bool isTaughtAfter;
    };
    // Stage 1014 shows that the two triggers decide separately. At count 9 with the flag set, the
    // result no longer points back but the map still teaches. At count 8 with the flag clear, the
    // result points back, the map does not teach and the flag stays clear, so pointing back does
    // not set it by itself.
    const Case cases[] = {
        {1022, false, 13, false, false, false, false}, {1022, true, 13, false, true, true, true},
        {1022, true, 13, true, false, false, true},    {1012, true, 3, false, false, false, false},
        {1012, true, 4, false, false, true, false},    {1014, true, 9, true, false, true, true},
        {1014, true, 9, false, true, true, true},      {1014, true, 8, false, true, false, false},
        {2054, true, 13, false, false, false, false},  {2082, true, 13, false, false, true, true},
        {2082, true, 13, true, false, false, true},
    };
    logIn();
    MainPageController::instance().hideMainPage();
    for (const Case& c : cases) {
        // Stage 2082 goes by the flag of 2054. Each row writes its flag anew, so rows that share
        // one do not depend on their order.
        const std::string flag = fmt::format("dungeon_{}", c.stage == 2082 ? 2054 : c.stage);
        // The stored key ends in the player's uid, which GetPrefsValue is not given: it takes the
        // bare flag.
        Preferences::instance().setInt(flag + std::to_string(UserModel::instance().profile().uid), c.isTaught);
        UserModel::instance().profile().tutorialStep = c.count;
        // No fight is played; its outcome is written where a finished one would leave it.
        DungeonModel::instance().dungeonFightData.set("dungeonId", c.stage);
        DungeonModel::instance().dungeonFightData.set("win", c.isWon ? 1 : 0);

        tutorial.TriggerDungeonReturn();
        EXPECT_EQ(tutorial.IsTutoring(), c.pointsBack) << c.stage << " at " << c.count;
        // Closes what the result screen may have opened, so that the next IsTutoring answers for
        // TriggerTutorial alone.
        tutorial.HideView();
        tutorial.TriggerTutorial();
        EXPECT_EQ(tutorial.IsTutoring(), c.teaches) << c.stage << " at " << c.count;
        tutorial.HideView();
        EXPECT_EQ(tutorial.GetPrefsValue(flag), int(c.isTaughtAfter)) << c.stage << " at " << c.count;
        untilIdle();
    }
}

TEST_F(TutorialJourney, TheHardTracksGuideWaitsUntilTheTrackIsOpen) {
    logIn();
    server().patchSave("campaign", R"({"dungeon": 1055})");
    // The stage stays at 1055 and only the level changes, so the level decides: 4 keeps the track
    // shut and 5 opens it.
    for (const int level : {4, 5}) {
        server().patchSave("user", fmt::format(R"({{"level": {}}})", level));
        PreLoaderController::instance().reloadGame();
        logIn();
        // The veteran has been shown it.
        Preferences::instance().setInt("first_hard_dungeon" + std::to_string(UserModel::instance().profile().uid), 0);
        tap("MainPage/btn_fight");
        until("DungeonMain2");
        untilIdle();
        // At level 4 the mask must stay away, so a late one is given time to appear before its
        // absence counts.
        wait(1);
        EXPECT_EQ(sees("maskClick"), level == 5) << level;
        // A guide that was held back must not use up its flag, or it would not show once the track
        // opens.
        EXPECT_EQ(tutorial.GetPrefsValue("first_hard_dungeon"), level == 5 ? 1 : 0) << level;
    }
}

TEST_F(TutorialJourney, AFlagSetBeforeTheFetchJoinsTheServersFlags) {
    // Somebody else played before, so that no flags of an earlier login of this player are held.
    PlayerScope::enter("", 0);
    server().refuse("User.getPlayerPrefs", 13, "Not now.");
    // Login ends in fetching the flags instead of opening the town, so this fetch is the one that
    // is refused.
    PreLoaderController::instance().openMainPage = [this] { tutorial.InitPrefsValue(); };
    logIn();
    server().patchSave("tutorial", R"({"flags": "a,,b"})");
    tutorial.SavePrefsValue("c");
    untilIdle();
    EXPECT_EQ(tutorial.GetPrefsValue("c"), 1);
    // The flag counts locally at once but is not sent, as the server's own flags are still unknown
    // and a save could overwrite them.
    EXPECT_TRUE(server().received("User.savePlayerPrefs").empty());

    tutorial.InitPrefsValue();
    untilIdle();
    // The second fetch joins both sides: "a,,b" loses its empty entry and "c" is added at the end.
    // The inner quotes belong to the expected text, which is JSON.
    EXPECT_EQ(server().saved("tutorial", "/flags"), R"("a,b,c")");
    EXPECT_EQ(tutorial.GetPrefsValue("b"), 1);
}

TEST(LineUpLesson, TheDragStartsAtTheHerosSlotAndEndsAtTheFirst) {
    using lessons::dwagsId, lessons::zuziId;
    struct Case {
        const char* name;
        int hero;
        std::vector<int> lineUp;
        /// Zero when nothing is to be taught.
        std::size_t steps;
        // Whether a step comes before the drag, which then stands at index 1 instead of 0.
        bool pointsAtThePicker;
        // Slots lie 120 apart from -280 on. A hero third in the line-up has index 2 and starts at
        // -280 + 2 * 120 = -40; one who joins three others takes index 3 and starts at 80.
        float fromX;
    };
    const Case cases[] = {
        {"empty", zuziId, {}, 4, true, -280},
        {"already first", zuziId, {zuziId, 3007}, 0, false, 0},
        {"third", zuziId, {3007, 2005, zuziId}, 3, false, -40},
        {"added as fourth", zuziId, {3007, 2005, 3006}, 4, true, 80},
        {"added as fifth", zuziId, {3007, 2005, 3006, 3014}, 4, true, 200},
        {"no room", zuziId, {3007, 2005, 3006, 3014, 3001}, 0, false, 0},
        {"no page for the other", dwagsId, {3007}, 3, true, -160},
    };
    for (const Case& c : cases) {
        const auto steps = lessons::makeLeader(c.hero, c.lineUp);
        // Has to stop the test on a mismatch, since the steps are indexed below.
        ASSERT_EQ(steps.size(), c.steps) << c.name;
        if (steps.empty()) continue;
        const TutorialVO& drag = steps[c.pointsAtThePicker ? 1 : 0];
        EXPECT_EQ(drag.id, StepKind::Drag) << c.name;
        EXPECT_EQ(drag.pos, (Vec2{c.fromX, -246})) << c.name;
        EXPECT_EQ(drag.ani_end, (Vec2{-280, -246})) << c.name;
        EXPECT_EQ(drag.leadingHero, c.hero) << c.name;
        EXPECT_EQ(steps.front().id == StepKind::Drag, !c.pointsAtThePicker) << c.name;
    }
    // This belongs to the shared controller, so it is put back for whatever runs next in this
    // process.
    TutorialGuideController::Instance().firstPosID = 0;
}

TEST_F(TutorialJourney, TheLineUpLessonWaitsForItsStageAndRunsOnce) {
    logIn();
    const std::string flag = "zuzi_lead";
    // Both neighbours of 1018 come first, and neither may start the lesson or set its flag. 1018
    // comes last because the check after the loop needs its flag set and its stage still in place.
    for (const int stage : {1017, 1019, 1018}) {
        server().patchSave("campaign", fmt::format(R"({{"dungeon": {}}})", stage));
        PreLoaderController::instance().reloadGame();
        logIn();
        // Without the hero, a lesson that stays away would say nothing about the stage.
        ASSERT_TRUE(RoleMercenaryModel::instance().hero(lessons::zuziId));
        // The veteran has been shown it.
        Preferences::instance().setInt(flag + std::to_string(UserModel::instance().profile().uid), 0);
        MainPageController::instance().hideMainPage();
        tutorial.ZuziLead();
        EXPECT_EQ(tutorial.IsTutoring(), stage == 1018) << stage;
        EXPECT_EQ(tutorial.GetPrefsValue(flag), stage == 1018 ? 1 : 0) << stage;
    }
    tutorial.HideView();
    tutorial.ZuziLead();
    EXPECT_FALSE(tutorial.IsTutoring());
}

// Its wordless page rings the leader's bar that it lights, so the dimmed screen says where to look and that a tap goes
// on.
TEST_F(TutorialJourney, TheLineUpLessonsWordlessPageRingsTheLeadersBar) {
    logInAt(1018);
    ASSERT_TRUE(RoleMercenaryModel::instance().hero(lessons::zuziId));
    const std::string flag = "zuzi_lead" + std::to_string(UserModel::instance().profile().uid);
    MainPageController::instance().hideMainPage();
    FightController::instance().currFightType = FightType::Main;
    // By then the line-up holds the main character.
    Preferences::instance().setInt(flag, 1);
    // The flag set above keeps the lesson out of this first opening. Once it is cleared, the
    // second opening starts the lesson.
    FightParterController::instance().ShowView();
    untilIdle();
    FightParterController::instance().HideView();
    Preferences::instance().setInt(flag, 0);
    FightParterController::instance().ShowView();
    untilIdle();

    const auto rectOf = [this](std::string_view part) { return find(part).require<Widget>().worldRect(); };
    followTheFinger();
    // The drag step shows the mask without a window, which tells it apart from the page before.
    until([&] { return canTap("maskClick") && !sees("TutorialGuide/window"); });
    drag(reach("maskClick"), rectOf("FightParter/place0").center());
    until([&] { return sees("TutorialGuide/window"); });
    const Rect ring = rectOf("TutorialGuide/window_frame"), bar = rectOf("FightParter/Sprite5");
    // Both rectangles are upright, so holding two opposite corners means holding the whole bar.
    EXPECT_TRUE(ring.contains(bar.min) && ring.contains(bar.max));
    EXPECT_TRUE(sees("TutorialGuide/window_go_on"));
    tap("maskClick");
    until([&] { return canTap("maskClick"); });
    EXPECT_FALSE(sees("TutorialGuide/window"));
    tutorial.HideView();
}

TEST_F(TutorialJourney, TheTaskListIsShownOnceTheArenaScoreTurnsPositive) {
    logIn();
    const std::string flag = "first_battle";
    // The veteran has been shown it.
    Preferences::instance().setInt(flag + std::to_string(UserModel::instance().profile().uid), 0);
    auto& standing = BattleAreaModel::instance().myrank;
    // The reference is to the model's own pointer, so the new record replaces the arena standing
    // and each score set below is what the town reads.
    standing = std::make_shared<RankVO>();
    for (const int score : {0, 1}) {
        standing->score = score;
        MainPageController::instance().showMainPage(true);
        EXPECT_EQ(tutorial.IsTutoring(), score > 0) << score;
        EXPECT_EQ(tutorial.GetPrefsValue(flag), score > 0 ? 1 : 0) << score;
    }
    tutorial.HideView();
    // The score is still positive, so it is the flag that keeps the lesson from coming back.
    MainPageController::instance().showMainPage(true);
    EXPECT_FALSE(tutorial.IsTutoring());
}

}  // namespace
}  // namespace velmora
