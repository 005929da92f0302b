#include "lineup/FightParterController.h"

#include "screen/Screens.h"

namespace velmora {

FightParterController& FightParterController::instance() {
    static FightParterController controller;
    return controller;
}

void FightParterController::ShowView() {
    featureUnavailable("Line-up");
}

void FightParterController::HideView() {}

}  // namespace velmora
