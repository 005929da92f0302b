#include "crafting/ForgeController.h"

#include "crafting/ForgeGamesView.h"
#include "crafting/ForgeModel.h"
#include "crafting/ForgeView.h"
#include "player/UserModel.h"
#include "screen/Screens.h"

namespace velmora {

ForgeController& ForgeController::instance() {
    static ForgeController controller;
    return controller;
}

void ForgeController::ShowForgeView(int specifiedId, Callback opened) {
    ForgeModel::instance().GetUserForge([this, specifiedId, opened] {
        HideView();
        _view = openScreen<ForgeView>("Forge/Forge");
        _view->Init(specifiedId);
        opened();
    });
}

void ForgeController::HideView() {
    if (closeScreen(_view)) ForgeModel::instance().setTutorialID(-1);
}

bool ForgeController::SetViewVisible(bool visible) {
    if (!isOpen(_view)) return false;
    _view->object().setActive(visible);
    return true;
}

void ForgeController::ShowForgeGamesView(bool stayBeneath) {
    _games = openScreen<ForgeGamesView>("Forge/ForgeGames");
    _games->backBeneath = stayBeneath;
    _games->Init();
}

void ForgeController::ShowSuffixGame(CallbackOf<int> graded) {
    _games = openScreen<ForgeGamesView>("Forge/ForgeGames");
    _games->InitSuffix(std::move(graded));
}

void ForgeController::HideGamesView() {
    closeScreen(_games);
}

bool ForgeController::isShowingGame() const {
    return isOpen(_games);
}

bool ForgeController::isShowingForge() const {
    return isOpen(_view);
}

bool ForgeController::IsMaterialEnough(const config_forge& config) {
    const auto& forge = ForgeModel::instance().forgeVO;
    if (!forge) return false;
    int forgeTime = 0;
    return UserModel::instance().GetItemsCount(config.itemId) >= forge->GetCompCount(&config, forgeTime);
}

}  // namespace velmora
