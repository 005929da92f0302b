/*
 * Draws one entry of a bag list, whether item stack, gems, equipment or rune, by testing which
 * record the entry holds. The cell keeps no marks of its own: it reads them from BagModel, the
 * rune tab and the bag view each time data is installed. A click on the background goes to the bag
 * view.
 */
#include "bag/BagListRender.h"

#include <algorithm>

#include "bag/BagModel.h"
#include "bag/BagRuneTab.h"
#include "bag/BagView.h"
#include "common/items/ItemRender.h"
#include "foundation/config/rows/ItemRows.h"
#include "platform/engine/ComponentType.h"
#include "player/records/PlainRecords.h"

namespace velmora {
namespace {

std::optional<int> countOf(const Goods& entry) {
    if (const auto stack = entry.as<UserItemVO>()) return stack->num;
    if (const auto gems = entry.as<UserGemVO>()) return gems->n;
    return std::nullopt;
}

}  // namespace

VELMORA_COMPONENT(BagListRender);

void BagListRender::init() {
    initSelectCallBack();
    onClick("sprite_bg", [this] { bag().toggleMark(item().as<UserEquipVO>()); });
}

BagView& BagListRender::bag() const {
    return *object().getInParents<BagView>();
}

void BagListRender::installData(const Goods& entry, bool) {
    auto& icon = component<ItemRender>("ir");
    // The icon is rebuilt only for another entry, but the label below is always set, since a
    // stack's count can change in place.
    if (icon.userDataVO != entry) icon.initWithVO(entry);
    const std::optional<int> count = countOf(entry);
    icon.SetLabel(count ? std::to_string(*count) : "");

    const Row<config_item> kind = icon.row<config_item>();
    // An empty count compares less than any number, so entries without a count never show the
    // flag.
    show("sprite_flag", kind && kind->isFlagged() && kind->useDrops != 0 && count >= kind->useCount);
    showMarks(entry);
}

void BagListRender::showMarks(const Goods& entry) {
    const auto piece = entry.as<UserEquipVO>();
    show("sprite_bg", piece != nullptr);
    show("sprite_v", std::ranges::count(BagModel::instance().equips, piece) > 0);

    const auto rune = entry.as<RuneVO>();
    const BagRuneTab& runes = bag().runeTab();
    show("sprite_selected", rune && runes.is_batch);
    show("sprite_selected/bg", std::ranges::count(runes.ready_split, rune) > 0);
    // Runes are compared with the rune tab's own selection, everything else with the bag's chosen
    // entry.
    show("Sprite_mark", rune ? rune == runes._select_one : entry == bag().chosen());
}

}  // namespace velmora
