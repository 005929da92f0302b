#pragma once

#include <memory>

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace velmora {

class PanelChallengeTask;
class DialogChallengeTaskInfo;
struct TaskChallengeVo;

/// Opens the challenge panel of one type and the dialog of one of its tasks. The task screen opens the panel, and
/// hears when it closes.
class ChallengeTaskController {
public:
    static ChallengeTaskController& instance();

    /// Types 1 to 5.
    void ShowPanelChallengeTask(int type);
    void HidePanelChallengeTask();
    void ShowDialogChallengeTaskInfo(std::shared_ptr<TaskChallengeVo> vo);
    void HideDialogChallengeTaskInfo();

    /// Runs when the panel has closed, for the screen beneath to refresh its badges.
    Callback whenPanelClosed;

private:
    Ref<PanelChallengeTask> panel_;
    Ref<DialogChallengeTaskInfo> dialog_;
};

}  // namespace velmora
