#include "pvp/arena/BattleSkyAreaController.h"

namespace velmora {

BattleSkyAreaController& BattleSkyAreaController::instance() {
    static BattleSkyAreaController controller;
    return controller;
}

void BattleSkyAreaController::ShowPanel() {}

void BattleSkyAreaController::HidePanel() {}

void BattleSkyAreaController::RefreshPanel() {}

void BattleSkyAreaController::refreshGuessPanel() {}

void BattleSkyAreaController::OnFightReview(const std::string& /*log_name*/) {}

}  // namespace velmora
