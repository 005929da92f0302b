/*
 * Draws one row of the equipment picker and keeps its two marks current: worn and chosen. A click
 * only reports the piece's id to SelectEquip, which then calls UpdateSelected on the cells, so the
 * choice itself lives in the picker and not in a cell.
 */
#include "lineup/pickers/EquipListRender.h"

#include <algorithm>

#include "common/items/ItemRender.h"
#include "foundation/config/rows/FighterRows.h"
#include "lineup/pickers/SelectEquip.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/controls/Button.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

// With a hero selected only that hero's pieces count, so one worn by the main character stays
// unmarked; a selected hero that the roster lacks wears nothing.
bool isWorn(const UserEquipVO& piece) {
    const RoleMercenaryModel& roster = RoleMercenaryModel::instance();
    if (!roster.currSelected) return UserModel::instance().mainRole().GetSlotBody(piece) != bodySlot::kNone;
    const auto hero = roster.hero(roster.currSelected->id);
    return hero && std::ranges::count(hero->getEquips(), piece.id) > 0;
}

}  // namespace

VELMORA_COMPONENT(EquipListRender);

void EquipListRender::init() {
    object().require<Button>().onClick = bind(this, [this] { SelectEquip::SetSelected(item()->id); });
}

void EquipListRender::installData(const std::shared_ptr<UserEquipVO>& piece, bool onlyRefreshData) {
    if (!onlyRefreshData) component<ItemRender>("piece").initWithVO(piece);
    VisibleE();
    UpdateSelected();
}

void EquipListRender::VisibleE() {
    show("sprite_equiped", isWorn(*item()));
}

void EquipListRender::UpdateSelected() {
    show("Sprite_mark", SelectEquip::GetSelected() == item()->id);
}

}  // namespace velmora
