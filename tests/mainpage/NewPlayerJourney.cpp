#include "login/PreLoaderController.h"
#include "mainpage/CampaignAccess.h"
#include "mainpage/tutorial/TutorialGuideController.h"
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
};

TEST_F(NewPlayerJourney, TapsFromAnEmptyFolderThroughTheFirstChapter) {
    logIn();
    playUntil([] { return TutorialGuideController::Instance().bFinishFristChapter; });

    EXPECT_EQ(campaignAccess::nextStage(), 1031);
    EXPECT_EQ(campaignAccess::heroesInLineUp().at(0), 3013);
    EXPECT_EQ(UserModel::instance().profile().tutorialStep, 13);
}

TEST_F(NewPlayerJourney, ALessonCutShortByAReloadLeavesAPlayableGame) {
    logIn();
    playUntil([this] { return sees("MainPage") && sees("maskClick"); });
    PreLoaderController::instance().reloadGame();
    logIn();
    EXPECT_FALSE(TutorialGuideController::Instance().IsTutoring());
    EXPECT_TRUE(canTap("MainPage/btn_fight"));
    playUntil([] { return campaignAccess::nextStage() == 1013; });
}

}  // namespace
}  // namespace velmora
