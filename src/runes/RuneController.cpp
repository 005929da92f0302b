#include "runes/RuneController.h"

#include "screen/Screens.h"

namespace velmora {

RuneController& RuneController::instance() {
    static RuneController controller;
    return controller;
}

void RuneController::ShowRuneView() {
    featureUnavailable("Runes");
}

}  // namespace velmora
