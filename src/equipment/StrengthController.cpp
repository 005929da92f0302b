/*
 * Opens and closes two screens, the strengthening screen and the view of one piece, and holds a
 * reference to each. Opening either one first runs a pass over the equipment, so the screen starts
 * from current advance states. Closing the view of one piece sends the player on according to the
 * open type which that view carries. Calls meant for the inside of a screen check first that it is
 * open.
 */
#include "equipment/StrengthController.h"

#include "activities/tasks/TaskController.h"
#include "equipment/StrengthCheckUtil.h"
#include "equipment/StrengthDiffVL.h"
#include "equipment/StrengthVL.h"
#include "heroes/AvatarPanelController.h"
#include "mainpage/MainPageController.h"
#include "screen/GCUtil.h"
#include "screen/Screens.h"

namespace velmora {

StrengthController& StrengthController::instance() {
    static StrengthController controller;
    return controller;
}

void StrengthController::ShowView() {
    HideView();
    MainPageController::instance().hideMainPage();
    // The badges of the tabs need every piece looked at.
    StrengthCheckUtil::instance().CheckAllEquips();
    _view = openScreen<StrengthVL>("Strength/Strength");
    _view->Init();
    _view->UpdateRoles();
}

void StrengthController::HideView() {
    if (closeScreen(_view)) GCUtil::UnloadUnusedAssets();
}

bool StrengthController::SetViewVisible(bool visible) {
    if (!isOpen(_view)) return false;
    _view->object().setActive(visible);
    return true;
}

bool StrengthController::SetDiffViewVisible(bool visible) {
    // What the screens of the sources cover and bring back is the main character's panel, not the piece's view.
    return AvatarPanelController::instance().SetViewVisible(visible);
}

void StrengthController::ShowDiffView(std::shared_ptr<UserEquipVO> data, int openType) {
    // A forced close skips the return step; without it, swapping one piece's view for another
    // would also bring up the main page, the panel or the tasks.
    if (isOpen(_diff)) HideDiffView(true);
    StrengthCheckUtil::instance().CheckAllEquips();
    _diff = openScreen<StrengthDiffVL>("StrengthDiff/StrengthDiff");
    _diff->Init(std::move(data), openType);
}

void StrengthController::HideDiffView(bool forceClose) {
    if (!isOpen(_diff)) return;
    // Read before the close, since `_diff` is already null when the switch needs it.
    const int openType = _diff->openType;
    _diff->close();
    _diff = nullptr;
    if (forceClose) return;
    switch (openType) {
        case FromMainPage: MainPageController::instance().showMainPage(true); break;
        case FromAvatarPanel: AvatarPanelController::instance().showAvatarPanel(); break;
        case FromTasks: TaskController::Instance().ShowTask(); break;
        default: break;
    }
}

void StrengthController::UpdateRightDiff(int page) {
    if (isOpen(_diff)) _diff->UpdateAttribute(page);
}

void StrengthController::PlayLightBackground() {
    if (isOpen(_diff)) _diff->PlayLightBackground();
}

bool StrengthController::isShown() const {
    return isOpen(_view);
}

}  // namespace velmora
