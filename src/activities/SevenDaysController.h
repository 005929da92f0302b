#pragma once

#include <optional>

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace velmora {

class SevenDaysView;
struct config_task;

/// Opens the seven-day event, claims its tasks and sends the player from a task to where it is done.
class SevenDaysController {
public:
    static SevenDaysController& Instance();

    /// Fetches the record first; a failed fetch opens nothing and gives the town back.
    void ShowView(int currentDay);
    void HideView();
    bool isOpen() const;

    /// Claims a finished task, then fetches the tasks again and redraws the open screen.
    void FinishTask(int taskId, Callback cb = {});
    /// Closes the event for the screen where the task is done. A locked feature says what unlocks it, and the event
    /// stays; a kind of task with no such screen does nothing.
    void TaskLink(const config_task& cfg);

    /// The chapter of the normal or hard campaign that lists the stage, by whole ids; empty when none does.
    static std::optional<int> chapterOf(int stage, bool isHard);

private:
    Ref<SevenDaysView> _view;
};

}  // namespace velmora
