/*
 * Opens and closes the forge and its timing game, and keeps a separate reference to each, so the
 * game can lie over an open forge. The forge opens after its record has been fetched. The game
 * opens at once, either for a series of turns or for a single graded turn.
 */
#include "crafting/ForgeController.h"

#include "crafting/ForgeGamesView.h"
#include "crafting/ForgeModel.h"
#include "crafting/ForgeView.h"
#include "foundation/util/SelfAnalyze.h"
#include "player/UserModel.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr std::string_view kGames = "Forge/ForgeGames";

}  // namespace

ForgeController& ForgeController::instance() {
    static ForgeController controller;
    return controller;
}

// The old forge is closed inside the reply, so it stays on screen during the fetch, and its
// tutorial ID is reset before the new screen runs Init.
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
    _games = openScreen<ForgeGamesView>(kGames);
    _games->backBeneath = stayBeneath;
    _games->Init();
    SelfAnalyze::TrackBeginPage(kGames);
}

void ForgeController::ShowSuffixGame(CallbackOf<int> graded) {
    _games = openScreen<ForgeGamesView>(kGames);
    _games->InitSuffix(std::move(graded));
}

void ForgeController::HideGamesView() {
    if (closeScreen(_games)) SelfAnalyze::TrackEndPage(kGames);
}

bool ForgeController::isShowingGame() const {
    return isOpen(_games);
}

bool ForgeController::isShowingForge() const {
    return isOpen(_view);
}

// Holding exactly the needed amount is enough: 5 held against 5 needed passes, 4 does not. Without
// a fetched record the answer is false.
bool ForgeController::IsMaterialEnough(const config_forge& config) {
    const auto& forge = ForgeModel::instance().forgeVO;
    if (!forge) return false;
    int forgeTime = 0;
    return UserModel::instance().GetItemsCount(config.itemId) >= forge->GetCompCount(&config, forgeTime);
}

}  // namespace velmora
