#pragma once

#include "platform/base/Ref.h"

namespace velmora {

class TaskView;
struct TaskVO;
struct config_task;

/// Opens and closes the task screen, claims a task's award, and leads from an unfinished task to where it is done.
class TaskController {
public:
    static TaskController& Instance();

    /// Fetches both lists first; a refusal leaves the player where they were.
    void ShowTask();
    void HideTask();
    bool isShowing() const;

    /// Claims the award, then shows it and any level that it brought.
    void FinishTask(const TaskVO& task);
    /// Closes the screen for the feature that advances the task, when that feature is unlocked.
    void TaskLink(const config_task& cfg);

    /// The challenge panel and its dialog belong to the challenges' own screens.
    void ShowPanelChallengeTask(int type);
    void HidePanelChallengeTask();

    Ref<TaskView> view;

private:
    void open();
    void linkToStage(const config_task& cfg, bool isHard);
};

}  // namespace velmora
