/*
 * Lets the player pick the piece that gives its attributes to the receiving one. Init keeps the
 * receiving piece and lists its candidates. A tap writes the donor into the open inheritance page
 * straight away, so confirm only has that page update its notice and then closes the picker. The
 * list is always built from the receiving piece's own slot.
 */
#include "crafting/ResetMaterialView.h"

#include <fmt/format.h>

#include <algorithm>

#include "crafting/ReadyInheritView.h"
#include "crafting/ResetEquipController.h"
#include "crafting/ResetEquipView.h"
#include "equipment/EquipsFilter.h"
#include "equipment/SortCompare.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "player/UserModel.h"
#include "screen/ResUtil.h"
#include "screen/Screens.h"
#include "screen/dialogs/MessageText.h"
#include "screen/list/UIList.h"

namespace velmora {
namespace {

/// Donors come from the second grade up.
constexpr int kFromGradeTwo = -2;

}  // namespace

VELMORA_COMPONENT(ResetMaterialView);

void ResetMaterialView::Init(std::shared_ptr<UserEquipVO> receiving) {
    _source_vo = std::move(receiving);
    caption("btn_return").setText(lan("UI_common_btn_0"));
    onClick("btn_return", [] { ResetEquipController::instance().HideSelectedMaterial(); });
    label("Label_selectMaterial").setText(lan("UI_equip_reset_21"));
    label("Label_equipProperty").setText(lan("UI_role_mercenary_page_0"));
    caption("btn_onSelected").setText(lan("UI_equip_reset_16"));
    onClick("btn_onSelected", &ResetMaterialView::confirm);
    component<UIList>("EquipPanel").onSelect(this, &ResetMaterialView::OnRenderSelected);
    // The parameter has been moved from by now, so the type must come from _source_vo, which may
    // not be null.
    UpdateEquipList(_source_vo->config()->type);
}

EquipList ResetMaterialView::candidates(const UserEquipVO& receiving) {
    EquipList pieces = EquipsFilter::FilterEquipsBySex3(EquipsFilter::FilterEquipsByColor(
        EquipsFilter::FilterEquipsByType(UserModel::instance().userEquips, receiving.config()->type), kFromGradeTwo));
    // A donor is used up by inheriting, so the receiving piece itself and whatever the main
    // character or a hero wears are left out. Only this local list shrinks, not the store.
    std::erase_if(pieces, [&](const auto& piece) { return piece->id == receiving.id || isWornByAnyone(*piece); });
    std::ranges::stable_sort(pieces,
                             [](const auto& a, const auto& b) { return SortCompare::CompareOhter(*a, *b) < 0; });
    return pieces;
}

// The slot comes from _source_vo and the argument is not read, so Init must have set the receiving
// piece before this runs.
void ResetMaterialView::UpdateEquipList(int /*type*/) {
    const EquipList pieces = candidates(*_source_vo);
    component<UIList>("EquipPanel").show(GoodsList(pieces.begin(), pieces.end()));
}

void ResetMaterialView::OnRenderSelected(UIListRender& cell) {
    uevo = cell.data().as<Goods>().as<UserEquipVO>();
    if (!uevo) return;
    // The page is reached through the controller and may be closed, in which case the choice stays
    // in this view alone.
    if (isOpen(ResetEquipController::instance()._inherit)) ResetEquipController::instance()._inherit->_reset_vo = uevo;
    const Row<config_equip> cfg = uevo->config();
    picture("Sprite_selectedEquip").setImage(ResUtil::getIconTexture(cfg->icon));
    sprite("Sprite_frame").setSprite(fmt::format("itemFrame_{}", cfg->lv - 1));
    label("Label_selectedEquipName").setText(uevo->name());
    std::string lines;
    // Each attribute ends with a line break, as they all share one label here, unlike the
    // re-rolling list with its label per line.
    for (const NoZero& line : uevo->getNoZeroAtts())
        lines += (line.color.empty() ? fmt::format("{}:{}", line.key, line.value())
                                     : fmt::format("[{}]{}:{}[-]", line.color, line.key, line.value())) +
                 "\n";
    label("Label_equipDes").setText(lines);
}

void ResetMaterialView::confirm() {
    // Only OnRenderSelected gives this picture an image in this class, so an empty one means that
    // nothing has been picked yet.
    if (!picture("Sprite_selectedEquip").image()) return MessageText::AddMessageText(lan("UI_plz_slt_equip"));
    ResetEquipController::instance().UpdateNotice();
    ResetEquipController::instance().HideSelectedMaterial();
}

}  // namespace velmora
