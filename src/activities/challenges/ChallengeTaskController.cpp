/*
 * Holds at most one challenge panel and one task dialog, since showing either first closes the one
 * before it. The two are independent: closing the panel leaves the dialog as it is.
 */
#include "activities/challenges/ChallengeTaskController.h"

#include "activities/challenges/DialogChallengeTaskInfo.h"
#include "activities/challenges/PanelChallengeTask.h"
#include "screen/Screens.h"

namespace velmora {

ChallengeTaskController& ChallengeTaskController::instance() {
    static ChallengeTaskController controller;
    return controller;
}

void ChallengeTaskController::ShowPanelChallengeTask(int type) {
    // If a panel was open, this also runs `whenPanelClosed` before the new one appears.
    HidePanelChallengeTask();
    panel_ = openScreen<PanelChallengeTask>("Task/PanelChallengeTask");
    panel_->Init();
    panel_->InitBaseInfo(type);
}

void ChallengeTaskController::HidePanelChallengeTask() {
    // The listener runs only when `closeScreen` reports true, so it must be bound before that.
    if (closeScreen(panel_)) whenPanelClosed();
}

void ChallengeTaskController::ShowDialogChallengeTaskInfo(std::shared_ptr<TaskChallengeVo> vo) {
    HideDialogChallengeTaskInfo();
    dialog_ = openScreen<DialogChallengeTaskInfo>("Task/DialogChallengeTaskInfo");
    dialog_->Init();
    dialog_->ShowChallengeTaskInfo(std::move(vo));
}

void ChallengeTaskController::HideDialogChallengeTaskInfo() {
    closeScreen(dialog_);
}

}  // namespace velmora
