/*
 * Takes a veteran who lacks a single lesson, puts the player at the right stage and gives the cue
 * that starts the lesson, then follows the pointing finger until it stays away. The table holds
 * one row for each lesson, with its flag, stage, cue and expected number of taps. Progress and
 * items are changed in the server's save, so a reload and a new login have to follow before the
 * client knows of them. Stories, rewards and other windows in between are tapped away by
 * passTheTime, which both the fight and the finger's loop call on each pass.
 */
#include <nlohmann/json.hpp>

#include "battle/scene/FightController.h"
#include "battle/scene/flow/FightPreferences.h"
#include "campaign/DungeonModel.h"
#include "campaign/map/ChapterStages.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "lineup/FightParterController.h"
#include "lineup/FightParterModel.h"
#include "login/PreLoaderController.h"
#include "mainpage/CampaignAccess.h"
#include "mainpage/MainPageController.h"
#include "mainpage/tutorial/Lessons.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/engine/Preferences.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "support/Journey.h"

namespace velmora {
namespace {

// Win fights the stage through to the end, OpenMap taps the town's fight button, and OpenLineUp
// shows the line-up for the stage without fighting.
enum class Cue { Win, OpenMap, OpenLineUp };

// The name becomes part of the test's name and has to be unique. The flag need not be: both bag
// lessons share dungeon_1082.
struct LessonCase {
    const char* name;
    /// The one flag that the veteran lacks.
    const char* flag;
    Cue cue;
    /// Where the player stands in the campaign.
    int stage;
    /// Fewer taps would mean that steps were passed over.
    int taps;
    /// What the player can tap afterwards.
    const char* endsAt;
    /// The bag holds no starter pack, which the bag's lesson is about.
    bool isWithoutGift = false;
    /// What a first visit teaches during the fight.
    std::vector<const char*> fightHints = {};
};

void PrintTo(const LessonCase& lesson, std::ostream* out) {
    *out << lesson.flag;
}

const LessonCase kLessons[] = {
    {"HardTrack", "first_hard_dungeon", Cue::OpenMap, 1055, 3, "btn_fight"},
    {"FriendsHelp", "add_friend_dungeon", Cue::OpenLineUp, 1074, 1, "SelectFriendFight/btn_help"},
    {"Trials", "dungeon_1034", Cue::Win, 1034, 10, "FightSceneNew"},
    {"AfterTheFirstTrial", "dungeon_37001", Cue::Win, 37001, 14, "GetSomething/btn_ok"},
    {"Bag", "dungeon_1082", Cue::Win, 1082, 10, "Bag/btn_close1"},
    {"BagWithoutTheGift", "dungeon_1082", Cue::Win, 1082, 6, "MainPage/btn_bag", true},
    {"RunesOfTheSecondHero", "dungeon_1042", Cue::Win, 1042, 7, "PlayerRunePanel/btn_close"},
    {"StrengtheningARune", "dungeon_1050", Cue::Win, 1050, 10, "DialogRuneStrength/btn_a"},
    {"AfterTheSecondBoss",
     "dungeon_1054",
     Cue::Win,
     1054,
     10,
     "AvatarChange/btn_return",
     false,
     {"UI_fight_tutorial_2_24_1"}},
    {"Arena", "dungeon_1058", Cue::Win, 1058, 6, "FightParter/btn_fight"},
    {"Tower", "dungeon_2054", Cue::Win, 2082, 5, "FightParter/btn_fight"},
};

class LaterLessons : public VeteranJourney, public testing::WithParamInterface<LessonCase> {
protected:
    /// With no friends yet, as a new player would be.
    void standBefore(int stage) {
        constexpr int kPastTheNormalTrack = 1083, kFirstHardStage = 2014;
        const bool isHard = stage / 1000 == 2;
        // Stage 1034 is itself the normal track's next stage. A hard stage such as 2082 puts the
        // normal track at 1083, and a trial such as 37001 puts it at 1035.
        const int normal = isHard ? kPastTheNormalTrack : stage / 1000 == 1 ? stage : 1035;
        server().patchSave("campaign", fmt::format(R"({{"dungeon": {}, "dungeon_hard": {}}})", normal,
                                                   isHard ? stage : kFirstHardStage));
        server().patchSave("friends", "[]");
        PreLoaderController::instance().reloadGame();
        logIn();
        ASSERT_EQ(campaignAccess::nextStage(), normal);
    }

    void choose(int stage) {
        // The thousands tell the track: 1055 gives 1 for the main one, 2082 gives 2 for the hard
        // one, and 37001 gives 37, which counts as an activity.
        const FightType track = stage / 1000 == 1   ? FightType::Main
                                : stage / 1000 == 2 ? FightType::Hard
                                                    : FightType::Activity;
        MainPageController::instance().hideMainPage();
        FightController::instance().currFightType = track;
        DungeonModel::instance().currConfigDungeon = tables().dungeonDic.at(stage);
        for (const auto& chapter : tables().chapterDic.rows()) {
            // A chapter lists its normal and its hard stages separately. If no chapter lists the
            // stage, the current chapter stays as it was.
            const auto stages =
                ChapterStages::idsOf(track == FightType::Hard ? chapter->dungeonHard : chapter->dungeon);
            if (std::ranges::count(stages, stage) > 0) DungeonModel::instance().currConfigChapter = chapter;
        }
    }

    void fightWithFive() {
        constexpr double kLongFight = 900;
        // Without this the main character's turns would wait for a choice, and the fight would not
        // go on by itself.
        fightPreference::kAutoUseSkill.set(true);
        FightParterModel& lineUp = FightParterModel::instance();
        lineUp.Add(lineUp.role2hero());
        for (const int type : {3013, 3007, 2005, 3006})
            lineUp.Add(RoleMercenaryModel::instance().hero(type));
        DungeonModel::instance().StartFightDungeon(0, 1);
        for (int second = 0; second < kLongFight && !sees("FightResultDungeon"); ++second) {
            // A first visit may have lessons of its own.
            if (sees("FightSceneNew") && canTap("maskClick")) {
                // A finger without words is noted as an empty text, so it too shows up when the
                // hints are compared with the expected ones.
                hintsInFight.push_back(sees("label_desc") ? text("label_desc") : "");
                tap("maskClick");
            }
            passTheTime();
        }
        // The loop also ends when its passes run out, so the win is checked separately.
        ASSERT_EQ(campaignAccess::lastWonStage(), GetParam().stage);
    }

    void giveTheCue() {
        // The player opens the map from the town here, so no stage is chosen beforehand and the
        // main page stays up.
        if (GetParam().cue == Cue::OpenMap) return tap("MainPage/btn_fight");
        choose(GetParam().stage);
        GetParam().cue == Cue::Win ? fightWithFive() : FightParterController::instance().ShowView();
    }

    void takeAwayTheGift() {
        constexpr int kStarterPack = 72;
        nlohmann::json kept = nlohmann::json::array();
        // The saved bag is copied without the pack and written back whole. The client still holds
        // the old bag until the login below.
        for (const auto& stack : nlohmann::json::parse(server().saved("items")))
            if (stack.at("itemType") != kStarterPack) kept.push_back(stack);
        server().patchSave("items", kept.dump());
        PreLoaderController::instance().reloadGame();
        logIn();
        ASSERT_EQ(UserModel::instance().GetItemsCount(kStarterPack), 0);
    }

    std::vector<std::string> hintsInFight;

    /// Taps away a story or a reward that stands between two steps.
    void passTheTime() {
        // A skill's new level is told over the lesson, until the player taps it away.
        if (canTap("Panel_Achievement/Sprite")) return tap("Panel_Achievement/Sprite");
        for (const char* way : {"btn_skip", "ShowLine", "GetSomething/btn_ok", "btn_bossClose", "btn_replay (2)",
                                "FightResultDungeon/Panel/Sprite"}) {
            // While a lesson is on screen only its finger is followed, so these ways out wait. At
            // most one of them is tapped in a pass, the first in the list that can be.
            if (sees("TutorialGuide") || !canTap(way)) continue;
            tap(way);
            break;
        }
        if (sees("GetHeroEffect")) tap(Vec2());
        wait(1);
    }

    /// Answers how often it was tapped, once it has stayed away for a while.
    int followTheFinger() {
        constexpr int kPatience = 20;
        int taps = 0;
        // Counts the passes since the last tap. A tap sets it to 0 and the loop raises it to 1, so
        // 19 quiet passes in a row then end the wait.
        for (int idle = 0; idle < kPatience; ++idle) {
            passTheTime();
            if (!canTap("maskClick")) continue;
            // The tap goes to the finger's place on the screen, not to a control by name, so it
            // also proves that something there takes it.
            const Vec2 finger = reach("maskClick");
            tap(finger);
            step(2);
            // If the finger still stands there two frames later, the tap changed nothing. Stopping
            // here keeps the loop from tapping the same spot for ever.
            if (canTap("maskClick")) {
                ADD_FAILURE() << "Nothing is under the finger at " << finger.x << ", " << finger.y;
                break;
            }
            ++taps;
            idle = 0;
            // Ends early only when the lesson is over and the expected taps are reached. A lesson
            // that asks for more goes on being followed, and the higher count then fails the test.
            if (!TutorialGuideController::Instance().IsTutoring() && taps >= GetParam().taps) break;
        }
        return taps;
    }
};

TEST_P(LaterLessons, EveryStepFindsItsControl) {
    const LessonCase& lesson = GetParam();
    logIn();
    // A fatal failure inside a helper leaves only that helper. The wrapper ends the test as well,
    // so that it does not go on from a wrong stage.
    ASSERT_NO_FATAL_FAILURE(standBefore(lesson.stage));
    if (lesson.isWithoutGift) {
        ASSERT_NO_FATAL_FAILURE(takeAwayTheGift());
    }
    // The key is the flag's name followed directly by the uid: dungeon_1082 and uid 7 give
    // dungeon_10827. The value 0 means that the lesson has not been given.
    Preferences::instance().setInt(lesson.flag + std::to_string(UserModel::instance().profile().uid), 0);
    ASSERT_NO_FATAL_FAILURE(giveTheCue());

    std::vector<std::string> taught;
    for (const char* key : lesson.fightHints)
        taught.push_back(lan(key));
    // Rows without fight hints expect an empty list, so a hint that nobody asked for fails here
    // too.
    EXPECT_EQ(hintsInFight, taught);
    EXPECT_EQ(followTheFinger(), lesson.taps);
    EXPECT_FALSE(TutorialGuideController::Instance().IsTutoring());
    until([&] { return canTap(lesson.endsAt); });
}

// Its finger points at the leader's place in the campaign's line-up, which another line-up need not share.
TEST_F(LaterLessons, TheNewLeadersLessonWaitsForTheCampaignsLineUp) {
    logIn();
    // This helper takes its stage as an argument. giveTheCue, fightWithFive and followTheFinger
    // read GetParam(), which a TEST_F does not have.
    ASSERT_NO_FATAL_FAILURE(standBefore(1031));
    // Without this hero the lesson might stay away from every line-up, and its absence from the
    // first two would prove nothing.
    ASSERT_TRUE(RoleMercenaryModel::instance().hero(lessons::dwagsId));
    Preferences::instance().setInt("dwags_lead" + std::to_string(UserModel::instance().profile().uid), 0);
    auto& tutorial = TutorialGuideController::Instance();
    // The campaign comes last, which also shows that the other two line-ups did not use up the
    // lesson.
    for (const FightType line : {FightType::SkyTower, FightType::Battle, FightType::Main}) {
        MainPageController::instance().hideMainPage();
        FightController::instance().currFightType = line;
        FightParterController::instance().ShowView();
        untilIdle();
        EXPECT_EQ(tutorial.IsTutoring(), line == FightType::Main) << int(line);
        FightParterController::instance().HideView();
    }
    // The lesson is left half way, so its guide has to be closed by hand.
    tutorial.HideView();
}

INSTANTIATE_TEST_SUITE_P(Tutorial, LaterLessons, testing::ValuesIn(kLessons),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace velmora
