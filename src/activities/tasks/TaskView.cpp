/*
 * Runs the task screen's three tabs. Init wires the toggles: daily and growth refill the list
 * through RefreshList, while the challenge tab swaps the list for a panel of tracks. RefreshList
 * asks the toggle group which tab is on, filters the task list shared through TaskModel, sorts it
 * and hands it to the UIList. The same pass sets the daily and growth badges; the challenge badge
 * has its own method. The tab constants serve as widget name suffixes and as values of a row's
 * `tab`, so the two must agree.
 */
#include "activities/tasks/TaskView.h"

#include "activities/tasks/TaskController.h"
#include "activities/tasks/TaskLinks.h"
#include "campaign/DungeonModel.h"
#include "campaign/UserDungeonVO.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "mainpage/MainPageController.h"
#include "mainpage/ModuleName.h"
#include "mainpage/ModuleOpenController.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/base/Numbers.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "screen/list/UIList.h"

namespace velmora {
namespace {

constexpr int kTabGroup = 1;
constexpr int kDailyTab = 0, kGrowthTab = 1, kChallengeTab = 2;
constexpr int kChallengeTypes = 5;
/// Until the campaign passes this stage the growth tasks come first, as the lessons need.
constexpr int kLastStageOfGrowthFirst = 1084;

// tabOn reads the number back from the last character of this name, so a tab number must stay a
// single digit.
std::string tabName(int tab) {
    return "btn_task_" + std::to_string(tab);
}

bool isDailyOpen(bool silent = true) {
    return ModuleOpenController::instance().IsModelOpen(ModuleName::DailyTask, silent);
}

/// The feature that a challenge track needs, if any.
const char* challengeGate(int type) {
    // An empty string, not null, stands for no gate, because the callers test the first character.
    // Types 1 and 3 are open to everyone.
    switch (type) {
        case 2: return ModuleName::Activity;
        case 4: return ModuleName::HeroTemple;
        case 5: return ModuleName::Expedition;
        default: return "";
    }
}

/// Awards that wait come first, then the open tasks, then the claimed ones.
int rankOfEvent(int eventType) {
    // Looks at the event type alone, lower ranks first; SortFun has already compared the status by
    // then.
    if (eventType == taskEvent::kStage) return 0;
    if (eventType == taskEvent::kHardStage) return 1;
    return 2;
}

}  // namespace

VELMORA_COMPONENT(TaskView);

void TaskView::Init() {
    caption("btn_return").setText(lan("UI_common_btn_0"));
    onClick("btn_return", &TaskView::OnReturn);

    for (int tab = kDailyTab; tab <= kChallengeTab; ++tab) {
        caption(tabName(tab)).setText(lan("UI_task_type_" + std::to_string(tab)));
        // Dropping old handlers keeps a second Init from stacking them.
        toggle(tabName(tab)).onChange.clear();
    }
    if (isDailyOpen()) {
        toggle(tabName(kDailyTab)).whenChosen(bind(this, &TaskView::RefreshList));
    } else {
        showDailyTabLock();
    }
    toggle(tabName(kGrowthTab)).whenChosen(bind(this, &TaskView::RefreshList));
    UpdateChanllengeTaskRenPoint();
    // Listens to both directions, since leaving this tab has to bring the list back.
    toggle(tabName(kChallengeTab)).onChange.add(bind(this, [this](bool on) {
        if (on) return ShowChallengeTaskPanel();
        hide("Con_Challenge_Task");
        show("Scroll View");
    }));

    const auto& progress = DungeonModel::instance().userDungeonVO;
    // At stage 1084 the growth tab is still chosen; from 1085 on, with the daily tasks open, the
    // toggles keep the state they have. This follows the wiring above so that the handlers are in
    // place when the toggles change.
    if (!isDailyOpen() || (progress && progress->dungeon <= kLastStageOfGrowthFirst)) {
        toggle(tabName(kDailyTab)).setValue(false);
        toggle(tabName(kGrowthTab)).setValue(true);
    }
}

/// A locked tab says what would unlock it.
void TaskView::showDailyTabLock() {
    Toggle& daily = toggle(tabName(kDailyTab));
    // The toggle is disabled, so a Button on the same object takes the tap and repeats the check
    // with silent off.
    daily.setEnabled(false);
    hide(tabName(kDailyTab) + "/biaoqian_01");
    Button& button = daily.object().getOrAdd<Button>();
    button.onClick.clear();
    button.onClick.add([] { isDailyOpen(false); });
}

// "btn_task_2" gives 2. With no toggle on, or a name that ends in no digit, the growth tab is
// assumed.
int TaskView::tabOn() const {
    const Toggle* on = Toggle::activeIn(kTabGroup, object());
    if (!on) return kGrowthTab;
    const std::string& name = on->object().name();
    return tryParseInt(name.substr(name.size() - 1)).value_or(kGrowthTab);
}

void TaskView::RefreshList() {
    state_0 = state_1 = state_2 = false;
    const int tab = tabOn();
    TaskList shown;
    for (const auto& task : TaskModel::Instance().myTaskList) {
        const auto row = tables().taskDic.find(task->taskId);
        // Meal tasks and tasks without a row are dropped before the flags are set, so they can't
        // light a badge.
        if (!row || row->eventType == taskEvent::kMeal) continue;
        // Set ahead of the tab filter, because the badges also speak for tabs that aren't on.
        if (task->status == TaskVO::Status::Done)
            (row->tab == kDailyTab ? state_0 : row->tab == kGrowthTab ? state_1 : state_2) = true;
        if (row->tab == tab) shown.push_back(task);
    }
    show(tabName(kDailyTab) + "/red_point", state_0 && isDailyOpen());
    show(tabName(kGrowthTab) + "/red_point", state_1);

    TutorialGuideController& guide = TutorialGuideController::Instance();
    tutorTaskId = guide.tutorTaskId;
    std::ranges::stable_sort(shown, [this](const auto& a, const auto& b) { return SortFun(*a, *b, tutorTaskId); });
    // The lesson moves on one step per refresh: with 1 stored, task 1 is sorted to the top and 2
    // is stored; the next refresh lifts task 2 and stores 0, which ends it.
    guide.tutorTaskId = tutorTaskId == 1 ? 2 : 0;
    tutorTaskId = 0;

    hide("Con_Challenge_Task");
    show("Scroll View");
    UIList& list = component<UIList>("Scroll View");
    list.show(std::move(shown));
    list.setDragAmount({0, 0});
}

bool TaskView::SortFun(const TaskVO& a, const TaskVO& b, int tutorTaskId) {
    const bool aFirst = a.taskId == tutorTaskId, bFirst = b.taskId == tutorTaskId;
    if (aFirst != bFirst) return aFirst;
    // The larger enum value comes first, so changing the order of TaskVO::Status changes the order
    // of the list.
    if (a.status != b.status) return a.status > b.status;
    const auto rowA = tables().taskDic.find(a.taskId), rowB = tables().taskDic.find(b.taskId);
    // Within one status a stage task with id 20 precedes an ordinary task with id 5. A task
    // without a row ranks with the ordinary ones.
    const int rankA = rowA ? rankOfEvent(rowA->eventType) : 2, rankB = rowB ? rankOfEvent(rowB->eventType) : 2;
    if (rankA != rankB) return rankA < rankB;
    return a.taskId < b.taskId;
}

void TaskView::ShowChallengeTaskPanel() {
    show("Con_Challenge_Task");
    hide("Scroll View");
    const TaskModel& model = TaskModel::Instance();
    for (int type = 1; type <= kChallengeTypes; ++type) {
        const std::string track = "Con_Challenge_Task/" + std::to_string(type);
        const char* gate = challengeGate(type);
        show(track + "/mask", *gate && !ModuleOpenController::instance().IsModelOpen(gate, true));
        label(track + "/Label").setText(model.GetTypeProgress(type));
        label(track + "/TypeName").setText(lan("UI_task_type_name_" + std::to_string(type)));
        show(track + "/red_point", model.GetChallengeTaskRedPoint(type));
        Button& button = this->button(track);
        // The tracks are wired again at every showing, so the earlier handler has to go.
        button.onClick.clear();
        button.onClick.add(bind(this, [type, gate] {
            // Checked again at the tap, so a feature that opened while the panel was up is let
            // through even if its mask is still drawn.
            if (*gate && !ModuleOpenController::instance().IsModelOpen(gate)) return;
            TaskController::Instance().ShowPanelChallengeTask(type);
        }));
    }
}

void TaskView::UpdateChanllengeTaskRenPoint() {
    show(tabName(kChallengeTab) + "/red_point",
         TaskModel::Instance().GetChallengeTaskRedPoint(TaskModel::kAnyChallenge));
}

void TaskView::OnReturn() {
    TaskController::Instance().HideTask();
    MainPageController::instance().showMainPage(true);
}

}  // namespace velmora
