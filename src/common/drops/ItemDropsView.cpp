/*
 * Fills a screen with the places where one item is found and a way to make it from a lesser item.
 * ShowDrops opens it and calls Init, which sets up the composition through offerComposition and
 * then has UpdateList turn the drop entries into rows. A click on the lesser item, or a finished
 * composition, runs Init again on the open screen. Init sets the shared needItemVO before the rows
 * are built, as UpdateList takes the item's id from it.
 */
#include "common/drops/ItemDropsView.h"

#include <algorithm>

#include "common/CommonHooks.h"
#include "common/items/ItemRender.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/time/TimeDelayUtil.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "player/UserModel.h"
#include "screen/Screens.h"
#include "screen/list/UIList.h"

namespace velmora {
namespace {

constexpr float kSwitchDelay = 0.01f;

/// The items from `first` to `last` are composed from the item whose id is `step` lower.
struct Recipes {
    int first, last, step;
};
// Both ends belong to a range: 60000 is made from 59999, and 196 from 96.
constexpr std::array kRecipes{Recipes{60000, 70000, 1}, Recipes{190, 196, 100}, Recipes{290, 296, 100}};

Row<config_item> compositionSource(int id) {
    for (const Recipes& range : kRecipes)
        if (id >= range.first && id <= range.last) return tables().itemDic.find(id - range.step);
    return nullptr;
}

ItemVO needOf(const config_item& source) {
    return {.id = source.id, .count = source.useCount, .total = UserModel::instance().GetItemsCount(source.id)};
}

std::vector<std::string> entriesOf(const std::string& drops) {
    return drops == "0" ? std::vector<std::string>() : text::withoutEmpty(text::split(drops, ','));
}

/// Nothing for an entry that is not about stages.
std::optional<ConfigManager::DropPlaces> stagesOf(const std::string& entry, const std::string& itemId) {
    if (entry == "1") return tables().dungeonDropList(itemId);
    if (entry == "2") return tables().hardDungeonDropList(itemId);
    if (entry == "3") return tables().heroDungeonDropList(itemId);
    if (entry == "4") return tables().specialDungeonDropList(itemId);
    // An entry such as "2_15" is passed on as it is, while a bare "2" is looked up by the item's
    // id. "5" or "12" falls through.
    if (entry.size() > 1 && entry[0] >= '1' && entry[0] <= '4' && entry[1] == '_') return std::vector{entry};
    return std::nullopt;
}

}  // namespace

VELMORA_COMPONENT(ItemDropsView);

void ItemDropsView::ShowDrops(const ItemVO& vo) {
    HideView();
    _this = openScreen<ItemDropsView>("Strength/ItemDropPathway");
    _this->Init(vo);
}

void ItemDropsView::HideView() {
    closeScreen(_this);
}

void ItemDropsView::Init(ItemVO vo) {
    onClick("btn_ret", [] {
        HideView();
        needItemVO.reset();
    });
    needItemVO = vo;
    const Row<config_item> item = tables().itemDic.at(vo.id);

    const Row<config_item> source = compositionSource(vo.id);
    show("ComposeRoot", source != nullptr);
    if (source) offerComposition(*source);

    component<ItemRender>("ItemPrefab").initWithVO(vo);
    label("label_item").setText(fmt::format("{}\n[ffffff]{}/{}[-]", item->name(), vo.total, vo.count));
    // The campaign's rows read the player's progress, which a lost reply may have kept away.
    const Callback fill = bind(this, [this, drops = entriesOf(item->drops)] { UpdateList(drops); });
    // Without the hook the list is filled at once. The callback holds its own copy of the entries,
    // since it may run after Init has returned.
    DropListHooks::withProgress ? DropListHooks::withProgress(fill) : fill();
}

void ItemDropsView::offerComposition(const config_item& source) {
    const ItemVO need = needOf(source);
    component<ItemRender>("ItemPrefab1").initWithVO(need);
    label("Label_need").setText(fmt::format("{} / {}", need.total, need.count));
    // Init sets this click handler anew, so it runs after a short delay and not inside the click
    // itself.
    onClick("ItemPrefab1", [this, id = source.id] {
        TimeDelayUtil::instance().delaySeconds(kSwitchDelay,
                                               bind(this, [this, id] { Init(needOf(*tables().itemDic.at(id))); }));
    });
    // The first test matters for a count of 0, where owning none would otherwise pass as 0 >= 0.
    button("btn_compose").setInteractable(need.total > 0 && need.total >= need.count);
    onClick("btn_compose", [this, id = source.id] { compose(id); });
}

// Uses the last stack that matches the source, then shows the same item with its total counted
// afresh. The item is copied before the call because needItemVO may have changed or been emptied
// by the time the callback runs.
void ItemDropsView::compose(int sourceId) {
    int stackId = 0;
    for (const auto& stack : UserModel::instance().userItems)
        if (stack->itemType == sourceId) stackId = stack->id;
    DropListHooks::useItem(stackId, bind(this, [this, shown = *needItemVO] {
                               ItemVO refreshed = shown;
                               refreshed.total = UserModel::instance().GetItemsCount(shown.id);
                               Init(refreshed);
                           }));
}

// Plain entries keep their order and lose repeats, and the stages follow: "2_1,5,2_1,5" gives the
// rows 5 and 2_1.
void ItemDropsView::UpdateList(const std::vector<std::string>& drops) {
    std::vector<std::string> rows, stages;
    for (const std::string& entry : drops) {
        if (const auto places = stagesOf(entry, std::to_string(needItemVO ? needItemVO->id : 0))) {
            stages.insert(stages.end(), places->begin(), places->end());
        } else if (std::ranges::find(rows, entry) == rows.end()) {
            rows.push_back(entry);
        }
    }
    // unique_copy drops only equal neighbours, so the sort must come first. It compares text,
    // which puts "1_10" before "1_2".
    std::ranges::sort(stages);
    std::ranges::unique_copy(stages, std::back_inserter(rows));
    show("label_no_source", rows.empty());
    component<UIList>("Scroll View").show(std::move(rows));
}

void ItemDropsView::TestStr() {
    if (const auto entries = entriesOf(testString); !entries.empty()) UpdateList(entries);
}

void ItemDropsView::describe(Members<ItemDropsView>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, testString);
    VELMORA_METHODS(members, TestStr);
}

}  // namespace velmora
