#pragma once

#include <memory>

#include "activities/TaskModel.h"
#include "screen/View.h"

namespace velmora {

/// The task screen: the daily tasks, the growth tasks and the five challenge tracks, on three tabs.
class TaskView : public View {
public:
    using TaskList = std::vector<std::shared_ptr<TaskVO>>;

    void Init();
    /// Refills the list for the tab that is on, and the tabs' badges.
    void RefreshList();
    /// Shows the challenge tracks in place of the list.
    void ShowChallengeTaskPanel();
    void UpdateChanllengeTaskRenPoint();

    /// The order of the list: the task that the lesson points at, then the awards that wait, the stages and the
    /// hard stages, and then by id. A strict ordering, as a sort needs.
    static bool SortFun(const TaskVO& a, const TaskVO& b, int tutorTaskId);

    /// A task of this tab waits to be claimed: the daily tasks, the growth tasks, and any other.
    bool state_0 = false, state_1 = false, state_2 = false;
    /// The lesson's task while the list is sorted.
    int tutorTaskId = 0;

private:
    int tabOn() const;
    void showDailyTabLock();
    void OnReturn();
};

}  // namespace velmora
