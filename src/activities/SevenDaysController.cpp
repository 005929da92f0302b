/*
 * Opens and closes the seven-day event, claims its tasks and leads from a task to the screen where
 * it is done. Opening and redrawing wait for the event's record from SevendaysModel, so the screen
 * draws from a fetched one. TaskLink maps a task's kind to a target and goes through the main
 * page, using pieceFor, stageFor and chapterOf to aim at a piece of equipment or a stage.
 */
#include "activities/SevenDaysController.h"

#include "activities/SevenDaysView.h"
#include "activities/SevendaysModel.h"
#include "activities/TaskModel.h"
#include "campaign/DungeonModel.h"
#include "campaign/expedition/ExpeditionController.h"
#include "campaign/tower/SkyTowerController.h"
#include "equipment/EquipStrengthenController.h"
#include "foundation/config/ConfigManager.h"
#include "heroes/AvatarPanelController.h"
#include "heroes/RoleMercenaryController.h"
#include "mainpage/CampaignAccess.h"
#include "mainpage/MainPageController.h"
#include "mainpage/ModuleName.h"
#include "mainpage/ModuleOpenController.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/UserModel.h"
#include "pvp/arena/BattleAreaControl.h"
#include "screen/Screens.h"
#include "shop/LotteryController.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "FirstAward/SevenDaysActivity";

bool isOneOf(int eventType, std::initializer_list<int> types) {
    return std::ranges::find(types, eventType) != types.end();
}

/// The main character's piece for a strengthening task: the head, body or leg slot by kind, else the weapon, which an
/// empty slot falls back to.
std::shared_ptr<UserEquipVO> pieceFor(int eventType) {
    const UserRoleVO& role = UserModel::instance().mainRole();
    int slot = role.equipWeapon;
    if (eventType == 36) slot = role.equipHair;
    if (eventType == 37) slot = role.equipTop;
    if (eventType == 38) slot = role.equipLow;
    // A slot of 0 is empty: kind 36 with equipHair 0 gives the weapon. The piece can still be
    // null, and TaskLink then opens the avatar panel instead.
    return role.getEquip(slot == 0 ? role.equipWeapon : slot);
}

/// The stage of a "clear this stage" task, no further than the player has come.
int stageFor(const config_task& cfg, bool isHard) {
    // needCount is text, and one that is no number counts as stage 0, for which chapterOf finds no
    // chapter.
    const int stage = tryParseInt(cfg.needCount).value_or(0);
    const auto& progress = DungeonModel::instance().userDungeonVO;
    const int reached = !progress ? stage : isHard ? progress->dungeon_hard : progress->dungeon;
    // A task for stage 30 leads to 12 when the player has reached 12, and to 30 when the player
    // has reached 40. Without a progress record the task's own stage stands.
    return std::min(stage, reached);
}

}  // namespace

// The one controller lives as long as the program, so the callbacks that capture it may run after
// the screen has closed.
SevenDaysController& SevenDaysController::Instance() {
    static SevenDaysController controller;
    return controller;
}

void SevenDaysController::ShowView(int currentDay) {
    SevendaysModel::instance().GetUserSevenDayActivity([this, currentDay] {
        // Closes a screen that is still open from an earlier call before _view is pointed at the
        // new one.
        HideView();
        MainPageController::instance().hideMainPage();
        _view = openScreen<SevenDaysView>(kTemplate);
        _view->Init(currentDay);
    });
}

void SevenDaysController::HideView() {
    closeScreen(_view);
}

bool SevenDaysController::isOpen() const {
    return velmora::isOpen(_view);
}

void SevenDaysController::FinishTask(int taskId, Callback cb) {
    SevendaysModel::instance().FinisiSevenDayActivityTask(taskId, [this, cb] {
        // The task fetch is started and cb runs before the event's record is asked for. The screen
        // is redrawn only when that record comes, as its list is built from it.
        TaskModel::Instance().GetUserTasks();
        cb();
        SevendaysModel::instance().GetUserSevenDayActivity([this] {
            // The player may have closed the screen while the request was under way. The view's
            // own tab and day are passed, so the redraw stays where the player is.
            if (velmora::isOpen(_view)) _view->RefreshList(_view->taskTab, _view->day);
        });
    });
}

// Ids are compared as numbers, so stage 1 does not match a chapter that lists "10,11". Stage 0
// means no stage, and the first chapter that lists the stage is taken.
std::optional<int> SevenDaysController::chapterOf(int stage, bool isHard) {
    if (stage == 0) return std::nullopt;
    for (const auto& chapter : tables().chapterDic.rows()) {
        for (const std::string& listed : text::split(isHard ? chapter->dungeonHard : chapter->dungeon, ','))
            if (tryParseInt(listed) == stage) return chapter->id;
    }
    return std::nullopt;
}

void SevenDaysController::TaskLink(const config_task& cfg) {
    using namespace ModuleName;
    // No kind stands in two of the tests below, so their order does not matter.
    const int type = cfg.eventType;
    // Through the town's own door, which takes the town away once the target is there and keeps it when the target
    // does not open, so that the player is never left on nothing.
    const auto leaveFor = [this](std::string_view feature, Callback open) {
        // An empty feature name means that there is no lock to ask about. A locked feature returns
        // before HideView, which keeps the event on screen.
        if (!feature.empty() && !ModuleOpenController::instance().IsModelOpen(feature)) return;
        HideView();
        MainPageController::instance().showMainPage(true);
        MainPageController::instance().leaveFor(open);
    };
    const auto campaign = [](FightType track, int chapter, int stage) {
        // Captures copies, so the opening does not depend on locals of TaskLink.
        return [=] { campaignAccess::showMap(track, chapter, stage); };
    };
    if (isOneOf(type, {1, 2, 3})) return leaveFor(Battle, [] { BattleAreaControl::instance().ShowBattle(); });
    if (isOneOf(type, {4, 15, 18, 21, 31, 35, 36, 37, 38})) {
        // The piece is looked up when the target opens and not when the task is pressed.
        return leaveFor(Strength, [type] {
            if (const auto piece = pieceFor(type))
                EquipStrengthenController::instance().ShowView(piece, EquipStrengthenController::kAvatarPanel,
                                                               PieceOwner::theMainCharacter());
            else
                AvatarPanelController::instance().showAvatarPanel();
        });
    }
    if (isOneOf(type, {5, 19})) return leaveFor("", campaign(FightType::Main, 0, 0));
    if (isOneOf(type, {8, 9, 39})) {
        // Of these three kinds only 8 belongs to the normal campaign; 9 and 39 go by the hard one.
        const bool isHard = type != 8;
        const int stage = stageFor(cfg, isHard);
        const int chapter = chapterOf(stage, isHard).value_or(0);
        // For a task at stage 25 with the player at 18, the map opens at stage 18 in the chapter
        // that lists it. When no chapter does, chapter and stage are both 0, as for the kinds that
        // just open the map.
        return leaveFor("", campaign(isHard ? FightType::Hard : FightType::Main, chapter, chapter ? stage : 0));
    }
    if (isOneOf(type, {7, 30, 41, 44, 45})) return leaveFor("", [] { LotteryController::instance().ShowLotteryNew(); });
    if (isOneOf(type, {20, 25, 52})) return leaveFor(Activity, campaign(FightType::Activity, 0, 0));
    if (type == 27) return leaveFor(HardDungeon, campaign(FightType::Hard, 0, 0));
    if (type == 28) return leaveFor(HeroDungeon, campaign(FightType::Hero, 0, 0));
    if (isOneOf(type, {29, 32, 33, 34, 42}))
        return leaveFor("", [] { RoleMercenaryController::instance().ShowView(); });
    if (type == 46) return leaveFor(Expedition, [] { ExpeditionController::instance().ShowView(); });
    if (type == 47) return leaveFor(BreakThrough, [] { AvatarPanelController::instance().showAvatarPanel(); });
    if (type == 48) return leaveFor(SkyTower, [] { SkyTowerController::instance().ShowTowerView(); });
}

}  // namespace velmora
