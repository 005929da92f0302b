/*
 * Keeps one reference per screen of the re-rolling flow and passes calls between those screens.
 * The methods that open a screen store the reference first and then run the screen's Init. Relayed
 * refreshes check isOpen beforehand, so a call for a closed screen does nothing. Closing the
 * inheritance page or the donor picker also redraws the screen beneath it.
 */
#include "crafting/ResetEquipController.h"

#include "crafting/ReadyInheritView.h"
#include "crafting/ReadyResetView.h"
#include "crafting/ResetEquipView.h"
#include "crafting/ResetMaterialView.h"
#include "foundation/util/SelfAnalyze.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "ResetEquip/ResetEquip";

}  // namespace

ResetEquipController& ResetEquipController::instance() {
    static ResetEquipController controller;
    return controller;
}

void ResetEquipController::ShowView() {
    _view = openScreen<ResetEquipView>(kTemplate);
    _view->Init();
    SelfAnalyze::TrackBeginPage(kTemplate);
}

// The inheritance page is closed here directly and not through HideReadyInherit, which would run
// Init on a list that is about to close.
void ResetEquipController::HideView() {
    // The pages over the screen's right side leave its way back free, and go with it.
    closeScreen(_ready);
    closeScreen(_inherit);
    closeScreen(_rmv);
    closeScreen(_item);
    // The page end is tracked only when closeScreen reports true, so a repeated call adds no
    // second end.
    if (closeScreen(_view)) SelfAnalyze::TrackEndPage(kTemplate);
}

void ResetEquipController::RefreshView(int type) {
    if (isOpen(_view)) _view->AutoUpdate(type);
}

void ResetEquipController::UpdateDes() {
    if (isOpen(_view)) _view->UpdateDes();
}

void ResetEquipController::ShowReadyResetView(std::shared_ptr<UserEquipVO> selectVO, int bOrR, int equipQuality) {
    _ready = openScreen<ReadyResetView>("ResetEquip/ReadyReset");
    _ready->Init(std::move(selectVO), bOrR, equipQuality);
}

// The 2 picks the random list. With no page open the piece is simply dropped.
void ResetEquipController::InitView(std::shared_ptr<UserEquipVO> selectVO) {
    if (isOpen(_ready)) _ready->Init(std::move(selectVO), 2, 1);
}

void ResetEquipController::HideReadyResetView() {
    closeScreen(_ready);
}

bool ResetEquipController::isReadyResetShown() const {
    return isOpen(_ready);
}

void ResetEquipController::ShowResetItemView() {
    _item = openScreen<ResetItemView>("ResetEquip/ResetItem");
    _item->Init();
}

void ResetEquipController::HideResetItemView() {
    closeScreen(_item);
}

void ResetEquipController::UpdateResetItem() {
    if (isOpen(_item)) _item->UpdateItemNum();
}

void ResetEquipController::ShowReadyInherit(std::shared_ptr<UserEquipVO> uevo) {
    _inherit = openScreen<ReadyInheritView>("ResetEquip/ReadyInherit");
    _inherit->Init(std::move(uevo));
}

// Inheriting takes the donor out of the store, so an open list runs Init again and shows its
// current tab without that piece.
void ResetEquipController::HideReadyInherit() {
    if (closeScreen(_inherit) && isOpen(_view)) _view->Init();
}

void ResetEquipController::UpdateNotice() {
    if (isOpen(_inherit)) _inherit->UpdateNotice();
}

void ResetEquipController::ShowSelectedMaterial(std::shared_ptr<UserEquipVO> uevo) {
    _rmv = openScreen<ResetMaterialView>("ResetEquip/ResetSelectedMaterial");
    _rmv->Init(std::move(uevo));
}

// Both ways out of the picker end here, so the inheritance page is redrawn whether or not a donor
// was confirmed.
void ResetEquipController::HideSelectedMaterial() {
    closeScreen(_rmv);
    if (isOpen(_inherit)) _inherit->UpdateRender();
}

}  // namespace velmora
