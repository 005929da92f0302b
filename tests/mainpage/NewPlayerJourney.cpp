#include "login/PreLoaderController.h"
#include "mainpage/CampaignAccess.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/engine/SceneObject.h"
#include "player/UserModel.h"
#include "support/Journey.h"

namespace velmora {
namespace {

class NewPlayerJourney : public Journey {
protected:
    void playUntil(const std::function<bool()>& isThere) {
        constexpr int kMostTurns = 4000;
        for (int turn = 0; turn < kMostTurns && !isThere(); ++turn) {
            takeATurn();
            wait(0.7);
        }
        ASSERT_TRUE(isThere());
    }

private:
    /// Does what a player would: follows the finger, or else takes the way on that the screen offers.
    void takeATurn() {
        if (sees("TutorialGuide")) return followTheFinger();
        for (const char* way : {"btn_skip", "ShowLine", "GetSomething/btn_ok", "CreateUser/btn_ok", "btn_replay (2)",
                                "FightResultDungeon/Panel/Sprite", "btn_bossClose", "btn_fight"})
            if (canTap(way)) return tap(way);
        if (sees("sprite_curr")) return tapBelow("sprite_curr", 60);
        if (sees("FightSceneNew/arrow")) return tapBelow("FightSceneNew/arrow", 100);
        if (sees("GetHeroEffect")) tap(Vec2());
    }

    void followTheFinger() {
        constexpr Vec2 kLeadersPlace{-280, -246};
        if (!canTap("maskClick")) return;
        const Vec2 finger = reach("maskClick");
        const bool isOnACard = sees("FightParter") && finger.y < -200 && finger.x < 250;
        isOnACard ? drag(finger, kLeadersPlace) : tap(finger);
    }

    void tapBelow(std::string_view marker, float distance) {
        const Vec3 place = find(marker).worldPosition();
        tap(Vec2{place.x, place.y - distance});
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
