/*
 * Keeps two selections of material pieces: a working copy in the open picker, and the confirmed
 * one that others read through selectDict. Clicks toggle pieces in the copy and repaint the
 * experience preview; confirming writes the copy back and runs the callback, while the close
 * button drops it. Either way HideView has the strengthening controller update its process once
 * closeScreen returns true.
 */
#include "lineup/pickers/SelectStrength.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/items/ItemRender.h"
#include "equipment/EquipExpBar.h"
#include "equipment/EquipStrengthenController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/EconomyRows.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/text/Lan.h"
#include "lineup/pickers/PieceDetails.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

int experienceOf(const SelectStrength::Materials& materials) {
    int sum = 0;
    // Pieces worth 100 and 250 add up to 350; an empty selection gives 0.
    for (const auto& [id, piece] : materials)
        sum += piece->config()->exp;
    return sum;
}

}  // namespace

void SelectStrength::ShowView(std::shared_ptr<UserEquipVO> curr, std::optional<EquipList> equips, Callback cb) {
    if (isOpen(_this)) return;
    _this = openScreen<SelectStrength>("StrengthDiff/SelectStrength");
    _this->_data = std::move(curr);
    _this->_cb = std::move(cb);
    _this->Init(equips);
}

void SelectStrength::HideView() {
    if (closeScreen(_this)) EquipStrengthenController::instance().UpdateProcess();
}

int SelectStrength::GetAddExp() {
    return experienceOf(selectDict);
}

int SelectStrength::GetTempAddExp() const {
    return experienceOf(_selectDict);
}

void SelectStrength::Init(const std::optional<EquipList>& equips) {
    onClick("btn_close", HideView);
    onClick("btn_select", &SelectStrength::OnSelected);
    if (!equips) return;
    // Starts from the confirmed choice, so that reopening shows the earlier marks. It has to come
    // before the two updates below, which read the copy for the marks and for the experience.
    _selectDict = selectDict;
    UpdateList(*equips);
    UpdateExp();
}

void SelectStrength::UpdateList(const EquipList& equips) {
    for (const auto& piece : equips) {
        if (!piece->config()->isForHeroes()) continue;
        SceneObject& cell = object("ItemPrefab_render").clone(&object("Grid"));
        cell.setActive(true);
        cell.require<ItemRender>().initWithVO(piece);
        SceneObject& mark = findNamed(cell, "sprite_selected");
        mark.setActive(_selectDict.contains(piece->id));
        cell.require<Button>().onClick = bind(this, [this, &mark, piece] {
            component<PieceDetails>("details").showPiece(piece);
            // toggleMaterial returns the state after the click, so the mark follows the selection
            // even when a piece is refused. The details show the piece in either case.
            mark.setActive(toggleMaterial(piece));
            UpdateExp();
        });
    }
    grid("Grid").reposition();
    scrollView("materials").resetPosition();
}

bool SelectStrength::toggleMaterial(const std::shared_ptr<UserEquipVO>& piece) {
    if (_selectDict.contains(piece->id)) {
        _selectDict.erase(piece->id);
        return false;
    }
    // With eight pieces marked, a ninth is refused and its mark stays off. Removal is dealt with
    // above this check, so a full selection can still be reduced.
    if (int(_selectDict.size()) >= kMaxMaterials) return false;
    _selectDict.set(piece->id, piece);
    return true;
}

void SelectStrength::UpdateExp() {
    const EquipExpBar bar = EquipExpBar::of(*_data, GetTempAddExp());
    label("label_a").setText(lan("UI_role_level", _data->level));
    label("label_b").setText(lan("UI_role_level", bar.reached));
    label("label_p").setText(bar.progressText());
    // At the top the bars keep what they showed.
    if (!bar.atTop) bar.paint(sprite("p_green"), slider("p_blue"));
}

void SelectStrength::OnSelected() {
    if (_cb) {
        // Committed before the callback, which may then read the new choice through selectDict or
        // GetAddExp.
        selectDict = _selectDict;
        _cb();
    }
    HideView();
}

}  // namespace velmora
