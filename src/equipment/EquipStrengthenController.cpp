/*
 * Holds the screen that improves a piece and passes requests from elsewhere on to it. `ShowView`
 * records the piece and the page to return to, then opens and fills the view; `HideView` closes it
 * and can go back to that page. The refresh methods do nothing unless the view is open, so a
 * server reply that arrives after closing touches no view.
 */
#include "equipment/EquipStrengthenController.h"

#include "bag/BagController.h"
#include "crafting/ResetEquipController.h"
#include "equipment/ComposeGemView.h"
#include "equipment/EquipStrengthenView.h"
#include "heroes/AvatarPanelController.h"
#include "heroes/RoleMercenaryController.h"
#include "lineup/pickers/SelectStrength.h"
#include "screen/Screens.h"

namespace velmora {

void EquipStrengthenController::ShowView(std::shared_ptr<UserEquipVO> piece, int page, PieceOwner owner) {
    // A second screen would leave the first one open with nothing to close it.
    HideView(false);
    _page = page;
    equipID = piece->id;
    equipVO = piece;
    auto& view = openScreen<EquipStrengthenView>("EquipStrengthen/EquipStrengthen");
    _view = view;
    // The piece is moved only here, after its id and a shared copy have been stored.
    view.Init(std::move(piece), std::move(owner));
}

Callback EquipStrengthenController::strengthenAction(std::shared_ptr<UserEquipVO> piece, int page, PieceOwner owner) {
    // Each run passes on copies of the captured piece and owner, so the action can run more than
    // once.
    return [piece = std::move(piece), page, owner = std::move(owner)] { instance().ShowView(piece, page, owner); };
}

bool EquipStrengthenController::isShown() const {
    return isOpen(_view);
}

void EquipStrengthenController::HideView(bool goBack) {
    // Nothing below runs unless a screen was closed, so a needless call neither empties the
    // material choice nor opens another screen.
    if (!closeScreen(_view)) return;
    ResetEquipController::instance().HideReadyResetView();
    SelectStrength::selectDict.clear();
    if (!goBack) return;
    switch (_page) {
        case kBag: BagController::instance().ShowView(BagController::kEquipment); break;
        case kAvatarPanel: AvatarPanelController::instance().showAvatarPanel(); break;
        case kHeroScreen: RoleMercenaryController::instance().ShowView(); break;
        default: break;
    }
}

void EquipStrengthenController::DisableTurnBtn() {
    if (isOpen(_view)) _view->showTurnButtons(false);
}

void EquipStrengthenController::EnableTurnBtn() {
    if (isOpen(_view)) _view->showTurnButtons(true);
}

void EquipStrengthenController::RefreshLeftInfo() {
    if (isOpen(_view)) _view->refresh();
}

void EquipStrengthenController::RefreshViewEquipVO() {
    if (isOpen(_view)) _view->takeStoredPiece();
}

void EquipStrengthenController::UpdateResoanteEquip() {
    if (isOpen(_view)) _view->UpdateResonateEquip();
}

void EquipStrengthenController::UpdateGemList() {
    if (isOpen(_view)) _view->UpdateGemList();
}

void EquipStrengthenController::ShowComposeGemView(int level, int type, int page) {
    // An earlier composition window is closed first, since `cgView` holds only one.
    closeScreen(cgView);
    cgView = openScreen<ComposeGemView>("EquipStrengthen/ComposeGem");
    cgView->Init(level, type, page);
}

void EquipStrengthenController::UpdateProcess() {
    if (isOpen(_view)) _view->UpdateExp();
}

}  // namespace velmora
