/*
 * Runs the single equipment picker: the static functions reach the open screen through _view, and
 * the mode decides what the select button does with the chosen piece. A click in a list cell comes
 * in through SetSelected, which looks the piece up and repaints the details and the cells.
 * Confirming then wears the piece, hands it to onChosen or passes its id to the strengthening
 * controller; only wearing leaves the picker open.
 */
#include "lineup/pickers/SelectEquip.h"

#include "equipment/EquipStrengthenController.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/text/Lan.h"
#include "heroes/AvatarPanelController.h"
#include "heroes/AvatarPanelModel.h"
#include "lineup/pickers/EquipListRender.h"
#include "lineup/pickers/PieceDetails.h"
#include "platform/widgets/Label.h"
#include "player/UserModel.h"
#include "screen/Screens.h"
#include "screen/dialogs/MessageText.h"
#include "screen/list/UIList.h"

namespace velmora {
namespace {

UserRoleVO& mainRole() {
    return UserModel::instance().mainRole();
}

int slotOf(const UserEquipVO& piece) {
    return piece.config()->type;
}

}  // namespace

void SelectEquip::ShowView(std::shared_ptr<UserEquipVO> selected, EquipList equips, Mode mode) {
    type = mode;
    if (isOpen(_view)) return;
    _view = openScreen<SelectEquip>("WeiTuoTask/SelectEquips");
    // Must precede Init, which reads the selection to decide on the discharge button and to fill
    // the details.
    _view->_selected = std::move(selected);
    _view->Init(std::move(equips));
}

void SelectEquip::HideView() {
    closeScreen(_view);
}

int SelectEquip::GetSelected() {
    return isOpen(_view) && _view->_selected ? _view->_selected->id : 0;
}

void SelectEquip::SetSelected(int id) {
    if (!isOpen(_view)) return;
    _view->_selected = mainRole().getEquip(id);
    _view->UpdateSelected();
}

void SelectEquip::Init(EquipList equips) {
    onClick("btn_close", HideView);
    onClick("btn_select", &SelectEquip::OnSelected);
    onClick("btn_discharge", &SelectEquip::OnDischarge);

    const bool isMaterial = type == Mode::ResonanceMaterial || type == Mode::Commission;
    caption("btn_select").setText(lan(isMaterial ? "UI_strength_select" : "UI_avator_btn_1"));
    // Nobody goes unarmed.
    show("btn_discharge", !isMaterial && !(_selected && slotOf(*_selected) == bodySlot::kWeapon));
    component<UIList>("grid_change_equip").show(std::move(equips));
    UpdateSelected();
}

void SelectEquip::UpdateSelected() {
    component<PieceDetails>("details").showPiece(_selected);
    for (EquipListRender* cell : component<UIList>("grid_change_equip").cells<EquipListRender>())
        cell->UpdateSelected();
}

void SelectEquip::OnSelected() {
    if (type == Mode::MainCharacter) return wear();
    if (type == Mode::Commission) {
        if (_selected) onChosen(_selected);
        return HideView();
    }
    if (_selected) {
        EquipStrengthenController::instance().selectEquipId = _selected->id;
        EquipStrengthenController::instance().UpdateResoanteEquip();
    }
    HideView();
}

void SelectEquip::wear() {
    if (!_selected) return;
    const int slot = slotOf(*_selected), worn = mainRole().GetBodySlot(slot);
    // The piece is already in its slot, so there is nothing to change.
    if (worn == _selected->id) return;
    // Ids travel as text. Piece 12 put on over piece 7 gives "12" and "7"; for a weapon the second
    // stays empty.
    changeEquip(std::to_string(_selected->id), slot == bodySlot::kWeapon ? "" : std::to_string(worn));
}

void SelectEquip::OnDischarge() {
    if (type != Mode::MainCharacter || !_selected) return;
    // The selection only names the slot: what comes off is the piece worn there, which need not be
    // the selected one. An empty slot sends nothing.
    if (const int worn = mainRole().GetBodySlot(slotOf(*_selected)); worn > 0) changeEquip("", std::to_string(worn));
}

void SelectEquip::changeEquip(const std::string& up, const std::string& down) {
    // The lambda below captures this bound callback and not the picker itself, which may have been
    // closed by the time it runs; the message and the role refresh don't need the picker.
    const Callback markCells = bind(this, &SelectEquip::showChange);
    AvatarPanelModel::instance().changeEquip(mainRole().id, up, down, AvatarPanelModel::kOwnPlace, [markCells] {
        MessageText::AddMessageText(lan("UI_transform_success"));
        markCells();
        AvatarPanelController::instance().RefreshRoleInfo(AvatarPanelController::kWithFigure);
    });
}

void SelectEquip::showChange() {
    for (EquipListRender* cell : component<UIList>("grid_change_equip").cells<EquipListRender>())
        cell->VisibleE();
}

}  // namespace velmora
