/*
 * Merges three equal gems into one a level higher. Init derives the material ugvo and the product
 * vo, and UpdateGemList takes the matching gems from the model into _offered. Filling a slot moves
 * one gem out of _offered and emptying it puts one back, with _filled and _selectCount changed in
 * the same step. After each answer from the server the slots are cleared and the list is read
 * anew. Closing redraws the pages behind.
 */
#include "equipment/ComposeGemView.h"

#include <fmt/format.h>

#include "bag/BagController.h"
#include "common/items/ItemRender.h"
#include "common/rewards/GetSomethingView.h"
#include "equipment/EquipStrengthenController.h"
#include "equipment/EquipStrengthenModel.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/text/Lan.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/layout/Grid.h"
#include "player/records/UserRoleVO.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

/// The four first kinds each fit one body position; a later kind goes by its row.
const GemList& listOf(int kind) {
    // Two steps: kind to body position, then position to the model's list. Kind 2 gives the hair
    // position and so gemList4; weapons and any unlisted position share gemList7.
    const EquipStrengthenModel& model = EquipStrengthenModel::Instance();
    int position = 0;
    switch (kind) {
        case 1: position = bodySlot::kWeapon; break;
        case 2: position = bodySlot::kHair; break;
        case 3: position = bodySlot::kTop; break;
        case 4: position = bodySlot::kLow; break;
        default: position = tables().gemsDict.at(kind)->type; break;
    }
    switch (position) {
        case bodySlot::kHair: return model.gemList4;
        case bodySlot::kTop: return model.gemList5;
        case bodySlot::kLow: return model.gemList6;
        default: return model.gemList7;
    }
}

/// "80" for 0.8: the rate as a percentage with at most seven significant digits, as single precision holds it.
std::string percentOf(const std::string& rate) {
    // The format drops trailing zeros: "0.125" gives "12.5".
    return fmt::format("{:.7g}", parseFloat(rate) * 100.f);
}

}  // namespace

void ComposeGemView::Init(int level, int type, int page) {
    wayOut("btn_close", &ComposeGemView::onClose);
    ugvo = std::make_shared<UserGemVO>(UserGemVO{type, level, 1});
    vo = std::make_shared<UserGemVO>(UserGemVO{type, level + 1, 1});
    _page = page;
    const std::vector<std::string> rates = text::split(tables().gemsDict.at(type)->composeSR, ',');
    label("Label_title").setText(lan("UI_composeGem"));
    label("Label_prop").setText(lan("UI_next_star_add_att") + "\n" + vo->getExtraAttDes());
    // The rates are listed from level 1, so level 2 with "1,0.8,0.5" reads index 1 and shows 80%.
    // A level beyond the list, such as 4 here, shows 0% instead of reading past its end.
    const bool hasRate = level >= 1 && level <= int(rates.size());
    label("Label_Prob").setText(lan("UI_composeRate") + "\n" + (hasRate ? percentOf(rates[level - 1]) : "0") + "%");
    caption("btn_compose").setText(lan("UI_compose"));
    for (int slot = 0; slot < kMaterials; ++slot)
        onClick(fmt::format("slot{}", slot), [this, slot] { emptySlot(slot); });
    onClick("btn_compose", &ComposeGemView::compose);
    // Needs ugvo, which the filter compares against, so it comes after the two gems are made.
    UpdateGemList();
    // The slots are filled in advance only if all three can be; with two gems they stay empty and
    // both remain in the grid.
    if (int(_offered.size()) >= kMaterials)
        for (int slot = 0; slot < kMaterials; ++slot)
            fillSlot(slot);
    // fillSlot does not redraw the grid. With five gems it was drawn with five, and this brings it
    // down to the two left over.
    drawList();
}

GemList ComposeGemView::onOffer() const {
    GemList gems;
    for (const auto& gem : listOf(ugvo->t))
        if (gem->t == ugvo->t && gem->l == ugvo->l) gems.push_back(gem);
    return gems;
}

// Starts over from the model's list with all slots empty. Flags, count and offer are reset
// together, as the other methods rely on their agreeing.
void ComposeGemView::UpdateGemList() {
    _offered = onOffer();
    _filled = {};
    _selectCount = 0;
    for (int slot = 0; slot < kMaterials; ++slot)
        hide(fmt::format("slot{}/ItemPrefab", slot));
    drawProduct();
    drawList();
}

void ComposeGemView::drawList() {
    SceneObject& cells = object("Grid");
    for (SceneObject* cell : cells.children())
        cell->destroy();
    for (const auto& gem : _offered) {
        SceneObject& cell = object("render").clone(&cells);
        cell.setActive(true);
        findNamed(cell, "ItemPrefab").require<ItemRender>().initWithVO(gem);
        findNamed(cell, "label_info").require<Label>().setText(gem->getAllInfostring());
        cell.require<Button>().onClick = bind(this, [this] {
            // The tapped gem goes to the first free slot. Since all on offer are of one kind and
            // level, it does not matter which cell was tapped; with three slots filled the tap
            // does nothing.
            for (int slot = 0; slot < kMaterials; ++slot)
                if (!_filled[slot]) return fillSlot(slot), drawList();
        });
    }
    cells.require<Grid>().reposition();
    // With exactly three gems, all in the slots, the grid is empty but the notice stays hidden,
    // because _selectCount is 3.
    show("label_none", _offered.empty() && _selectCount == 0);
}

// Takes the last gem on offer and draws ugvo in its place, as they share kind and level. A full
// set, an empty offer or a taken slot leaves everything unchanged. Callers redraw the grid
// themselves.
void ComposeGemView::fillSlot(int slot) {
    if (_selectCount >= kMaterials || _offered.empty() || _filled[slot]) return;
    _offered.pop_back();
    _filled[slot] = true;
    ++_selectCount;
    SceneObject& icon = object(fmt::format("slot{}/ItemPrefab", slot));
    icon.setActive(true);
    icon.require<ItemRender>().initWithVO(ugvo);
    drawProduct();
}

void ComposeGemView::emptySlot(int slot) {
    if (!_filled[slot]) return;
    _filled[slot] = false;
    --_selectCount;
    // A copy of ugvo goes back in place of the gem taken out, which keeps the number on offer plus
    // the number in slots constant.
    _offered.push_back(std::make_shared<UserGemVO>(*ugvo));
    hide(fmt::format("slot{}/ItemPrefab", slot));
    drawProduct();
    drawList();
}

// The fourth slot previews the result and shows it only while all three materials are in place.
void ComposeGemView::drawProduct() {
    SceneObject& product = object("slot3/ItemPrefab");
    product.setActive(_selectCount == kMaterials);
    if (_selectCount == kMaterials) product.require<ItemRender>().initWithVO(vo);
}

void ComposeGemView::compose() {
    hadCompose = true;
    if (_selectCount < kMaterials) return MessageText::AddMessageText(lan("UI_not_enough_mats"));
    // Only kind and level are passed, not the gems in the slots. The outcome is read from the
    // model's `success` field once the answer arrives, and until then the slots stay filled.
    EquipStrengthenModel::Instance().ComposeGem(ugvo->t, ugvo->l, bind(this, [this] {
                                                    if (EquipStrengthenModel::Instance().success != 0) {
                                                        GetSomethingView::showAwards({vo});
                                                        flash();
                                                    } else {
                                                        MessageText::AddMessageText(lan("UI_compose_fail", ugvo->l));
                                                    }
                                                    // The three are gone either way.
                                                    UpdateGemList();
                                                }));
}

void ComposeGemView::flash() {
    show("Texture");
    after(kFlashSeconds, bind(this, [this] { hide("Texture"); }));
}

// The pages behind are redrawn only after the compose button has been pressed; the strengthening
// page then always, the bag only if it opened this view.
void ComposeGemView::onClose() {
    if (hadCompose) {
        EquipStrengthenController::instance().UpdateGemList();
        if (_page == kFromBag) BagController::instance().UpdateGemList();
    }
    close();
}

}  // namespace velmora
