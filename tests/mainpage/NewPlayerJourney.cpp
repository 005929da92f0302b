#include <cstdlib>

#include "battle/scene/FightController.h"
#include "foundation/text/Lan.h"
#include "login/PreLoaderController.h"
#include "mainpage/CampaignAccess.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/base/Files.h"
#include "platform/engine/Folders.h"
#include "player/UserModel.h"
#include "support/Journey.h"
#include "support/Newcomer.h"

namespace velmora {
namespace {

class NewPlayerJourney : public Journey {
protected:
    void playUntil(const std::function<bool()>& isThere) {
        constexpr int kMostTurns = 4000;
        Newcomer player(*this);
        for (int turn = 0; turn < kMostTurns && !isThere(); ++turn) {
            player.takeATurn();
            wait(0.7);
        }
        ASSERT_TRUE(isThere());
    }

    int stepCount() const { return UserModel::instance().profile().tutorialStep; }

    /// Drops the game where it stands, as a player does who kills it, and starts it anew in a process of its own on the
    /// same data folder and save. Answers what those commands printed.
    std::string restartWith(std::string_view commands) {
        stop();
        const auto script = dataFolder.path() / "commands.txt", output = dataFolder.path() / "printed.txt";
        files::write(script, commands);
        const std::string line =
            fmt::format("'{}' --data '{}' < '{}' > '{}' 2>&1", (folders::program() / "drive").string(),
                        dataFolder.path().string(), script.string(), output.string());
        EXPECT_EQ(std::system(line.c_str()), 0) << files::read(output);
        return files::read(output);
    }
};

TEST_F(NewPlayerJourney, TapsFromAnEmptyFolderThroughTheFirstChapter) {
    logIn();
    playUntil([] { return TutorialGuideController::Instance().bFinishFristChapter; });

    EXPECT_EQ(campaignAccess::nextStage(), 1031);
    EXPECT_EQ(campaignAccess::heroesInLineUp().at(0), 3013);
    EXPECT_EQ(UserModel::instance().profile().tutorialStep, 13);

    // The second chapter's first stage is pointed out once, on the next visit to the map.
    TutorialGuideController& tutorial = TutorialGuideController::Instance();
    playUntil([&] { return tutorial.GetPrefsValue("dungeon_1031") == 1 && !tutorial.IsTutoring(); });
}

TEST_F(NewPlayerJourney, ALessonCutShortByAReloadGoesOnInTheTown) {
    logIn();
    playUntil([this] { return sees("MainPage") && sees("maskClick"); });
    PreLoaderController::instance().reloadGame();
    logIn();
    until("maskClick");
    EXPECT_EQ(text("label_desc"), lan("UI_tutorial_new_0"));
    playUntil([] { return campaignAccess::nextStage() == 1013; });
    EXPECT_EQ(stepCount(), 4);
}

TEST_F(NewPlayerJourney, ALessonCutShortByARestartGoesOnFromTheStepThatItsCountReached) {
    logIn();
    playUntil([this] { return sees("MainPage") && sees("maskClick"); });
    ASSERT_EQ(stepCount(), 2);

    const auto follow = [](int steps) {
        std::string commands;
        for (int step = 0; step < steps; ++step)
            commands += "until maskClick\ntree TutorialGuide/maskClick\ntap maskClick\n";
        return commands;
    };
    // Each summon calls a hero, whose pop-up hides the lesson until it is closed.
    const std::string closeTheHero = "until GetSomething/btn_ok\ntap GetSomething/btn_ok\n";
    const std::string printed = restartWith("login\nuntil maskClick\ntext label_desc\n" + follow(2) + closeTheHero +
                                            follow(2) + closeTheHero + follow(7) + "until FightSceneNew\n");
    // The summons and the chest, the hero summon and the way back, the map's stage, both cards and the start.
    EXPECT_THAT(printed, testing::StartsWith(lan("UI_tutorial_new_0")));
    for (const char* place :
         {"152 -272", "-315 -133", "92 -264", "-470 255", "509 -266", "-312 104", "-256 134", "-111 134", "475 -257"})
        EXPECT_THAT(printed, testing::HasSubstr(fmt::format("maskClick at {}", place)));
}

TEST_F(NewPlayerJourney, AWinWhoseLessonNeverBeganIsTaughtInTheTownAfterARestart) {
    logIn();
    playUntil([] { return campaignAccess::nextStage() == 1013; });
    ASSERT_EQ(stepCount(), 4);

    const std::string printed = restartWith("login\nuntil maskClick\ntree TutorialGuide/maskClick\n");
    // A new player cannot advance yet, so the lesson goes straight on to the campaign.
    EXPECT_THAT(printed, testing::HasSubstr("maskClick at 509 -266 size 99 118"));
}

TEST_F(NewPlayerJourney, AGameThatDiesBeforeTheFirstLessonFightsTheFirstStageAgain) {
    logIn();
    playUntil([] { return campaignAccess::nextStage() == 1012; });
    ASSERT_EQ(stepCount(), 0);

    // The opening story, and its fight, as for a new player.
    restartWith("login\nuntil btn_skip\ntap btn_skip\nuntil FightSceneNew\n");
}

TEST_F(NewPlayerJourney, AFirstFightThatTheServerRefusesLeavesThePlayerInTheTown) {
    server().refuse("UserDungeon.startFight", 1, "The server is busy.");
    logIn();
    playUntil([this] { return sees("Story/corner/btn_skip"); });
    tap("Story/corner/btn_skip");
    until("\"The server is busy.\"");
    tap("\"Close\"");
    until("MainPage/btn_fight");
    EXPECT_FALSE(FightController::instance().isFighting());
}

/// A way for the main character's skills to come to nothing as the player loads.
struct LostSkills {
    const char* name;
    void (*arrange)(LocalServer&);
    /// What the client logs of it, if anything.
    const char* logged = nullptr;
};

constexpr LostSkills kLostSkills[] = {
    {"Refused", [](LocalServer& server) { server.refuse("UserSkill.getUserSkills", 1, "The server is busy."); }},
    {"Emptied", [](LocalServer& server) { server.reshape("UserSkill.getUserSkills", "emptied-list"); },
     "none of the main character's skills"},
};

class NewPlayerWithoutSkills : public NewPlayerJourney, public testing::WithParamInterface<LostSkills> {};

// The first fight can be neither left nor played automatically, and the main character strikes only by its skills.
TEST_P(NewPlayerWithoutSkills, IsOfferedToLoadAgainAndThenWinsTheFirstFight) {
    GetParam().arrange(server());
    logIn();
    playUntil([this] { return sees("MessageBox1/btn_ok"); });
    EXPECT_FALSE(FightController::instance().isFighting());
    tap("MessageBox1/btn_ok");
    logIn();
    playUntil([] { return campaignAccess::nextStage() == 1012; });
    if (GetParam().logged) expectLogged(GetParam().logged);
}

INSTANTIATE_TEST_SUITE_P(Loading, NewPlayerWithoutSkills, testing::ValuesIn(kLostSkills),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(NewPlayerJourney, TheSecondChaptersPointerDoesNotOutliveTheRunThatFinishedTheFirst) {
    logIn();
    playUntil([] { return TutorialGuideController::Instance().bFinishFristChapter; });
    // The sign-in awards wait, so the events come first.
    const std::string printed =
        restartWith("login\ntap ActivityVL/btn_close\ntap MainPage/btn_fight\nuntil DungeonMain2\nwait 3\ntree\n");
    EXPECT_THAT(printed, testing::HasSubstr("DungeonMain2"));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("maskClick")));
}

}  // namespace
}  // namespace velmora
