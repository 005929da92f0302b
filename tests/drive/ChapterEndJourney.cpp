#include <nlohmann/json.hpp>

#include "battle/scene/FightController.h"
#include "battle/scene/flow/FightPreferences.h"
#include "campaign/DungeonModel.h"
#include "foundation/config/ConfigManager.h"
#include "lineup/FightParterModel.h"
#include "mainpage/CampaignAccess.h"
#include "mainpage/MainPageController.h"
#include "mainpage/tutorial/Lessons.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "support/Journey.h"

namespace velmora {
namespace {

constexpr int kLastButOne = 1029, kLastStage = 1030;
constexpr double kLongFight = 900;

/// A new player two wins before the end of the first chapter, as random play starts some of its runs.
class ChapterEndJourney : public Journey {
protected:
    void SetUp() override { start({.dataFolder = dataFolder.path()}, Progress::ChapterEnder); }

    void win(int stage) {
        MainPageController::instance().hideMainPage();
        FightController::instance().currFightType = FightType::Main;
        DungeonModel::instance().currConfigDungeon = tables().dungeonDic.at(stage);
        fightPreference::kAutoUseSkill.set(true);
        FightParterModel& lineUp = FightParterModel::instance();
        lineUp.Add(lineUp.role2hero());
        for (const auto& [type, hero] : RoleMercenaryModel::instance().userHeros)
            if (lineUp.selectHeros().size() < FightParterModel::kMaxUnits) lineUp.Add(hero);
        DungeonModel::instance().StartFightDungeon(0, 1);
        for (int second = 0; second < kLongFight && !sees("FightResultDungeon/go"); ++second)
            passTheTime();
        ASSERT_EQ(campaignAccess::lastWonStage(), stage);
    }

    /// Back to the chapter's map, as the finger points after the last stage.
    void returnToTheMap() {
        for (int second = 0; second < kLongFight && sees("FightResultDungeon"); ++second) {
            if (canTap("maskClick")) {
                tap(reach("maskClick"));
            } else if (canTap("btn_replay (2)")) {
                tap("btn_replay (2)");
            } else if (canTap("FightResultDungeon/Panel/Sprite")) {
                tap("FightResultDungeon/Panel/Sprite");
            }
            passTheTime();
        }
    }

    /// Taps away a story, an award or a hint that stands between two steps.
    void passTheTime() {
        if (canTap("Panel_Achievement/Sprite")) return tap("Panel_Achievement/Sprite");
        for (const char* way : {"btn_skip", "ShowLine", "GetSomething/btn_ok", "btn_bossClose", "maskClick"}) {
            if (!canTap(way)) continue;
            tap(reach(way));
            break;
        }
        if (sees("GetHeroEffect")) tap(Vec2());
        wait(1);
    }

    /// Wins the chapter's last two stages and follows the lesson that the last one begins.
    void finishTheChapter() {
        ASSERT_NO_FATAL_FAILURE(win(kLastButOne));
        returnToTheMap();
        ASSERT_NO_FATAL_FAILURE(win(kLastStage));
        returnToTheMap();
        followTheLesson();
    }

    /// Closes the events, which follow the first-purchase award, and the request for a rating after them.
    void closeTheEventsAndTheRating() {
        until([&] { return canTap("ActivityVL/btn_close"); });
        tap("ActivityVL/btn_close");
        until([&] { return canTap("Evaluate/btn_close"); });
        tap("Evaluate/btn_close");
        untilGone("Evaluate");
    }

    /// Follows the finger, and the stories and awards on the way, until it has stayed away for a while.
    void followTheLesson() {
        constexpr int kPatience = 20;
        for (int idle = 0; idle < kPatience; ++idle) {
            const bool wasTutoring = TutorialGuideController::Instance().IsTutoring() || canTap("maskClick");
            passTheTime();
            if (wasTutoring) idle = 0;
        }
    }
};

TEST_F(ChapterEndJourney, TheLastWinTeachesItsLessonAndAsksOnceForARating) {
    logIn();
    ASSERT_EQ(campaignAccess::nextStage(), kLastButOne);
    EXPECT_TRUE(RoleMercenaryModel::instance().hero(lessons::zuziId));
    EXPECT_FALSE(RoleMercenaryModel::instance().hero(lessons::dwagsId)) << "The last stage brings him";
    // The device keeps the line-up that won the chapter's stages: the main character and the three heroes.
    const std::vector<int> lineUp = campaignAccess::heroesInLineUp();
    ASSERT_EQ(lineUp.size(), 4u);
    EXPECT_EQ(lineUp[1], lessons::zuziId);
    // The events open at each login.
    until([&] { return canTap("ActivityVL/btn_close"); });
    tap("ActivityVL/btn_close");

    ASSERT_NO_FATAL_FAILURE(finishTheChapter());
    EXPECT_TRUE(TutorialGuideController::Instance().bFinishFristChapter);
    EXPECT_THAT(server().saved("tutorial", "/flags"), testing::HasSubstr("dungeon_1030"));
    EXPECT_EQ(UserModel::instance().profile().tutorialStep, 13);
    // The lesson ends on the present that waits at the first purchase, whose panel its finger opened.
    until([&] { return canTap("FirstRechargeAward/btn_return"); });
    tap("FirstRechargeAward/btn_return");
    closeTheEventsAndTheRating();

    // Neither panel asks again.
    tap("MainPage/btn_firstRecharge");
    until([&] { return canTap("FirstRechargeAward/btn_return"); });
    tap("FirstRechargeAward/btn_return");
    wait(2);
    tap("MainPage/btn_active");
    until([&] { return canTap("ActivityVL/btn_close"); });
    tap("ActivityVL/btn_close");
    wait(2);
    EXPECT_FALSE(sees("Evaluate"));
}

// At the lesson's end the first-purchase award is claimed, and the events and the rating follow it.
TEST_F(ChapterEndJourney, TheFirstPurchaseAwardWithItsStacksMadeLongLeadsOnToTheTown) {
    logIn();
    until([&] { return canTap("ActivityVL/btn_close"); });
    tap("ActivityVL/btn_close");
    ASSERT_NO_FATAL_FAILURE(finishTheChapter());
    until([&] { return canTap("FirstRechargeAward/btn_get"); });

    server().patchSave("vip", R"({"recharge_num": 10})");
    const nlohmann::json stack = nlohmann::json::parse(server().saved("items")).at(0);
    server().addSys("UserRechargeAward.getRealFirstRecharegeAward",
                    nlohmann::json{{"userItems", nlohmann::json(100000, stack)}}.dump());
    tap("FirstRechargeAward/btn_get");
    until([&] { return canTap("GetSomething/btn_ok"); });
    tap("GetSomething/btn_ok");
    closeTheEventsAndTheRating();
    wait(2);
    EXPECT_TRUE(canTap("MainPage/btn_active"));
}

}  // namespace
}  // namespace velmora
