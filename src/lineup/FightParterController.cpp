/*
 * Keeps at most one line-up screen open, since showing it closes the view it holds before opening
 * and initialising a new one.
 */
#include "lineup/FightParterController.h"

#include "lineup/FightParterView.h"
#include "screen/Screens.h"

namespace velmora {

FightParterController& FightParterController::instance() {
    static FightParterController controller;
    return controller;
}

void FightParterController::ShowView() {
    HideView();
    view = openScreen<FightParterView>("FightParter/FightParter");
    view->Init();
}

void FightParterController::HideView() {
    closeScreen(view);
}

}  // namespace velmora
