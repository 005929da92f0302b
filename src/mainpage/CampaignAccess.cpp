/*
 * Stands between the campaign's singletons and the callers that need a few facts or actions from
 * them. The queries send nothing: they read what DungeonModel holds at that moment, and those that
 * need the player's progress answer empty while userDungeonVO is missing. The actions write their
 * choice into the shared controllers and models first and open a screen or start a fight
 * afterwards, so the order of their steps matters.
 */
#include "mainpage/CampaignAccess.h"

#include "battle/scene/FightController.h"
#include "campaign/DungeonMainController.h"
#include "campaign/DungeonMainModel.h"
#include "campaign/DungeonModel.h"
#include "foundation/config/ConfigManager.h"
#include "lineup/FightParterController.h"
#include "lineup/FightParterModel.h"
#include "mainpage/MainPageController.h"
#include "player/records/UserHeroVO.h"

namespace velmora::campaignAccess {
namespace {

// A chapter without an entry in the record counts as not fought today, so its whole daily
// allowance is left.
int fightsToday(const UserDungeonVO& progress, int chapter) {
    for (const JsonData& entry : progress.specialDungeonJson().elements())
        if (entry["cid"].toInt() == chapter) return entry["ft"].toInt();
    return 0;
}

}  // namespace

void fetchProgress(Callback done) {
    DungeonModel::instance().GetUserDungeon(std::move(done));
}

std::optional<int> nextStage(bool isHard) {
    const auto& progress = DungeonModel::instance().userDungeonVO;
    if (!progress) return std::nullopt;
    return isHard ? progress->dungeon_hard : progress->dungeon;
}

// A win flag other than 1 gives an empty answer, so a lost fight never passes for a cleared stage.
std::optional<int> lastWonStage() {
    const JsonData& fight = DungeonModel::instance().dungeonFightData;
    return fight["win"].toInt() == 1 ? std::optional(fight["dungeonId"].toInt()) : std::nullopt;
}

std::optional<bool> hasActivityFightsLeft() {
    constexpr int kActivityTag = 1;
    const auto& progress = DungeonModel::instance().userDungeonVO;
    if (!progress) return std::nullopt;
    const DungeonMainModel& calendar = DungeonMainModel::instance();
    // One chapter that passes every test is enough. With dailyTimes at 3, two fights today leave
    // one (3 > 2), while three leave none (3 > 3 fails).
    return std::ranges::any_of(tables().chapterDic.rows(), [&](const auto& chapter) {
        return chapter->tag == kActivityTag && calendar.IsActivityOpen(*chapter) &&
               calendar.ActivityOpenCondition(*chapter).empty() &&
               chapter->dailyTimes > fightsToday(*progress, chapter->id);
    });
}

void showMap(FightType track, int chapter, int stage) {
    MainPageController::instance().hideMainPage();
    // Captures by value, because it may run from the reply, after this function has returned.
    const Callback open = [=] { DungeonMainController::instance().ShowDungeonMainVL(track, chapter, stage); };
    DungeonModel& campaign = DungeonModel::instance();
    campaign.userDungeonVO ? open() : campaign.GetUserDungeon(open);
}

void showEyeOpening() {
    DungeonMainController::instance().ShowEyeOpen({});
}

void chooseNormalTrack() {
    FightController::instance().currFightType = FightType::Main;
}

// The track, chapter and stage are set before the request, so they are in place when the reply
// arrives. The line-up view closes before `started` runs.
void startFight(int stage, int chapter, Callback started) {
    constexpr int kNoFriend = 0, kNormalHardType = 1;
    DungeonModel& campaign = DungeonModel::instance();
    chooseNormalTrack();
    campaign.currConfigChapter = tables().chapterDic.at(chapter);
    campaign.currConfigDungeon = tables().dungeonDic.at(stage);
    campaign.isSubDungeon = true;
    campaign.StartFightDungeon(kNoFriend, kNormalHardType, [started = std::move(started)] {
        FightParterController::instance().HideView();
        if (started) started();
    });
}

std::vector<int> heroesInLineUp() {
    std::vector<int> heroes;
    for (const Unit& unit : FightParterModel::instance().selectHeros())
        heroes.push_back(unit->heroType);
    return heroes;
}

}  // namespace velmora::campaignAccess
