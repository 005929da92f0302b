/*
 * Runs the task screen from fetching to leaving it. ShowTask fetches the tasks, then the challenge
 * tasks, and only then opens the view. FinishTask sends a claim and shows its outcome if the view
 * is still open, while TaskLink closes the screen in favour of the feature a task needs. Stages
 * are worked out here from the player's progress; the other event types are looked up through
 * taskDoorFor.
 */
#include "activities/tasks/TaskController.h"

#include "activities/TaskModel.h"
#include "activities/challenges/ChallengeTaskController.h"
#include "activities/tasks/TaskLinks.h"
#include "activities/tasks/TaskView.h"
#include "campaign/DungeonMainController.h"
#include "campaign/DungeonModel.h"
#include "campaign/UserDungeonVO.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/util/SelfAnalyze.h"
#include "mainpage/MainPageController.h"
#include "mainpage/ModuleOpenController.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/UserModel.h"
#include "player/records/RuneVO.h"
#include "screen/Screens.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

// This names both the screen and the page in the tracking, so the begin and end calls match.
constexpr std::string_view kTemplate = "Task/Task";

/// The configured awards as the pop-up shows them: the runes are those that the reply rolled, once.
GoodsList claimedAwards(const config_task& row, const JsonData& data) {
    // Items come from the configuration and runes from the reply. If the row lists an item and two
    // runes and the reply holds two runes, the result is the item and those two. A row without a
    // rune entry shows none, whatever the reply holds.
    GoodsList goods;
    bool runesAdded = false;
    for (const JsonData& entry : JsonMapper::ToObject(row.awards).elements()) {
        if (ItemType(entry["type"].toInt()) != ItemType::rune) {
            if (auto item = entryRecord<ItemVO>(entry)) goods.emplace_back(std::move(item));
            continue;
        }
        // The exchange sets the flag and returns its old value, so only the first rune entry gets
        // past this line; a second would add all the reply's runes again.
        if (std::exchange(runesAdded, true)) continue;
        for (const JsonData& award : data["awards"]["awards"].elements())
            if (ItemType(award["type"].toInt()) == ItemType::rune)
                if (auto rune = entryRecord<RuneVO>(award["data"])) goods.emplace_back(std::move(rune));
    }
    return goods;
}

}  // namespace

TaskController& TaskController::Instance() {
    static TaskController controller;
    return controller;
}

void TaskController::ShowTask() {
    TaskModel& model = TaskModel::Instance();
    model.GetUserTasks([this, &model] { model.GetUserChallengeTasks([this] { open(); }); });
}

void TaskController::open() {
    // A screen that is already open is closed first, which also ends its tracked page before the
    // new one begins.
    HideTask();
    view = openScreen<TaskView>(kTemplate);
    view->Init();
    SelfAnalyze::TrackBeginPage(kTemplate);
}

void TaskController::HideTask() {
    if (closeScreen(view)) SelfAnalyze::TrackEndPage(kTemplate);
}

bool TaskController::isShowing() const {
    return isOpen(view);
}

void TaskController::FinishTask(const TaskVO& task) {
    // The level as the claim leaves it: the record's earlier level may be that of a level gained elsewhere.
    const int levelBefore = UserModel::instance().profile().level;
    // The id is copied because the callback runs later, when the caller's task may be gone.
    const int taskId = task.taskId;
    TaskModel::Instance().FinishTask(taskId, [this, taskId, levelBefore](const JsonData& data) {
        // The reply may come after the player has left the screen; then the list and both pop-ups
        // are skipped.
        if (!isOpen(view)) return;
        view->RefreshList();
        const GoodsList goods = claimedAwards(*tables().taskDic.at(taskId), data);
        if (!goods.empty()) GetSomethingView::showAwards(goods);
        if (levelBefore < UserModel::instance().profile().level) GetSomethingView::ShowView(Reward::PlayerLevel);
    });
}

void TaskController::TaskLink(const config_task& cfg) {
    // Stage tasks need the player's progress to choose a target, so they branch off before the
    // table is asked.
    if (cfg.eventType == taskEvent::kStage || cfg.eventType == taskEvent::kHardStage)
        return linkToStage(cfg, cfg.eventType == taskEvent::kHardStage);
    const TaskDoor* door = taskDoorFor(cfg.eventType);
    if (!door) return;
    // An empty gate means that no unlock is needed. A locked feature returns here, before
    // HideTask, so the task screen stays open.
    if (!door->gate.empty() && !ModuleOpenController::instance().IsModelOpen(door->gate)) return;
    HideTask();
    door->open(cfg);
}

// The level is tested before anything else, and the stage is the furthest that the player may enter.
void TaskController::linkToStage(const config_task& cfg, bool isHard) {
    // Text that is no number counts as stage 0, and a stage without a chapter ends the link with
    // nothing changed.
    const int wanted = tryParseInt(cfg.needCount).value_or(0);
    const auto chapter = tables().getChapterForDungeon(wanted);
    if (!chapter) return;
    if (UserModel::instance().profile().level < chapter->openLevel)
        return MessageText::AddMessageText(lan("UI_need_role_level", chapter->openLevel));

    // The tasks stay until the progress is known, so that a fetch of it that fails leaves them.
    const FightType type = isHard ? FightType::Hard : FightType::Main;
    // Everything is captured by value, since this may run only after linkToStage has returned.
    const auto enter = [this, type, wanted, isHard] {
        HideTask();
        const UserDungeonVO& progress = *DungeonModel::instance().userDungeonVO;
        const int reached = isHard ? progress.dungeon_hard : progress.dungeon;
        // A task for stage 25 leads to stage 18 while 18 is the furthest reached. With no progress
        // the result is 0, and the chapter stays 0 as well.
        const int dungeon = std::min(wanted, reached);
        int chapterId = 0;
        if (dungeon != 0) {
            for (const auto& row : tables().chapterDic.rows()) {
                // Whole parts are compared, so stage 1 is not found in a chapter that lists only
                // 11 and 12. The hard stages have their own column.
                const auto stages = text::split(isHard ? row->dungeonHard : row->dungeon, ',');
                if (std::ranges::find(stages, std::to_string(dungeon)) == stages.end()) continue;
                chapterId = row->id;
                break;
            }
        }
        DungeonMainController::instance().ShowDungeonMainVL(type, chapterId, dungeon);
    };
    DungeonModel& campaign = DungeonModel::instance();
    // Progress that is already there is used at once; otherwise the same step waits for the fetch.
    if (campaign.userDungeon.isPresent() && campaign.userDungeonVO) return enter();
    campaign.GetUserDungeon(enter);
}

void TaskController::ShowPanelChallengeTask(int type) {
    ChallengeTaskController& challenges = ChallengeTaskController::instance();
    // The callback is set before the panel is shown, so that closing it brings the task screen's
    // challenge tab up to date.
    challenges.whenPanelClosed = [this] { HidePanelChallengeTask(); };
    challenges.ShowPanelChallengeTask(type);
}

void TaskController::HidePanelChallengeTask() {
    // The task screen may have been closed in the meantime, and then there is nothing to refresh.
    if (!isOpen(view)) return;
    view->UpdateChanllengeTaskRenPoint();
    view->ShowChallengeTaskPanel();
}

}  // namespace velmora
