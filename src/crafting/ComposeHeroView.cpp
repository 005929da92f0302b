/*
 * Shows a recipe tree for the final item picked from a list, and a pop-up from which an item of
 * the tree can be composed. Init splits the recipe table into final items (jd1) and materials
 * (jd2), which the panel and the pop-up then search by id. A pick in the list sets currVO and
 * redraws the panel; a tap on an icon goes to OpenPopup, whose rank decides between a recipe and a
 * list of sources. A successful compose redraws the panel for currVO.
 */
#include "crafting/ComposeHeroView.h"

#include "common/drops/ItemDropsView.h"
#include "common/items/ItemRender.h"
#include "common/items/ItemVO.h"
#include "crafting/ComposeController.h"
#include "crafting/ComposeModel.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "mainpage/MainPageController.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "player/UserModel.h"
#include "screen/list/UIList.h"

namespace velmora {
namespace {

/// The `num` of the player's first stack of that item.
int owned(int item) {
    for (const auto& stack : UserModel::instance().userItems)
        if (stack->itemType == item) return stack->num;
    return 0;
}

// The first match wins, and null means no recipe. The pointer leads into the vector, so it holds
// only until that vector changes; here jd1 and jd2 are filled in Init alone.
const JsonData* entryOf(const std::vector<JsonData>& entries, int id) {
    for (const JsonData& entry : entries)
        if (entry["id"].toInt() == id) return &entry;
    return nullptr;
}

// Returns a copy, which click handlers can keep. The record must convert to an ItemVO, as the
// result is dereferenced at once.
ItemVO needOf(const JsonData& record) {
    return *recordIn<ItemVO>(record);
}

}  // namespace

VELMORA_COMPONENT(ComposeHeroListRender);

void ComposeHeroView::Init() {
    wayOut("btn_return", &ComposeHeroView::OnReturn);
    jd = JsonMapper::ToObject(tables().constant("heroPatchCompose"));
    for (const JsonData& entry : jd.elements()) {
        // Entries are appended to lists that are not cleared, so Init is to run once for a view.
        // Entries of other ranks are left out.
        if (entry["rank"].toInt() == kFinal) jd1.push_back(entry);
        if (entry["rank"].toInt() == kMaterial) jd2.push_back(entry);
    }
    caption("btn_return").setText(lan("UI_common_btn_0"));
    label("Label_title").setText(lan("UI_composeInfo"));
    onClick("Panel_Popup/btn_close", &ComposeHeroView::OnClose);
    hide("Panel_Popup");

    const int uid = UserModel::instance().profile().uid;
    // Filled before the list is shown, because onUpdate reads currVO every frame to place the
    // mark.
    if (!jd1.empty()) *currVO = UserItemVO{jd1.front()["id"].toInt(), uid, jd1.front()["id"].toInt(), 1};
    auto& list = component<UIList>("Scroll View");
    list.onSelect(this, &ComposeHeroView::OnRenderSelected);
    std::vector<std::shared_ptr<UserItemVO>> objs;
    for (const JsonData& entry : jd1) {
        const int id = entry["id"].toInt();
        // A product without an item row is not listed. The stack is made up for display, with the
        // item's id as its own id and a count of 1.
        if (tables().itemDic.contains(id)) objs.push_back(std::make_shared<UserItemVO>(UserItemVO{id, uid, id, 1}));
    }
    list.show(std::move(objs));
    if (!jd1.empty()) {
        jdCurrent = jd1.front();
        UpdateComposePanel(jd1.front()["id"].toInt());
    }
}

void ComposeHeroView::OnRenderSelected(UIListRender& cell) {
    // currVO now shares the cell's record. The mark on the cell picked before is taken off by the
    // next onUpdate.
    currVO = cell.data().as<std::shared_ptr<UserItemVO>>();
    UpdateComposePanel(currVO->itemType);
    cell.show("Sprite_mark");
}

void ComposeHeroView::onUpdate() {
    // Compared by item type rather than by pointer, since the first currVO is a separate record
    // from the one in the list.
    for (auto* cell : component<UIList>("Scroll View").cells<ComposeHeroListRender>())
        cell->show("Sprite_mark", cell->item()->itemType == currVO->itemType);
}

void ComposeHeroView::showNeed(SceneObject& icon, const ItemVO& need, int rank) {
    icon.setActive(true);
    ItemRender& render = icon.require<ItemRender>();
    render.SetInfo(need.id, ItemType::item);
    const int have = owned(need.id);
    // With 3 owned of 10 needed the label reads "3/10" and the icon is drawn at half brightness.
    render.SetLabel(std::to_string(have) + "/" + std::to_string(need.count));
    const float shade = have < need.count ? 0.5f : 1.f;
    render.SetColor(shade, shade, shade, 1);
    // The handler keeps its own copy of need, because the argument may be a temporary of the
    // caller.
    icon.getOrAdd<Button>().onClick = bind(this, [this, need, rank] { OpenPopup(need, rank); });
}

void ComposeHeroView::UpdateComposePanel(int itemID) {
    // An id that has no final recipe leaves jdCurrent, and so the materials shown, as they were.
    if (const JsonData* entry = entryOf(jd1, itemID)) jdCurrent = *entry;
    ItemRender& target = component<ItemRender>("ItemPrefab_target");
    const ItemVO product{.type = ItemType::item, .id = itemID, .count = 1};
    target.SetInfo(itemID, ItemType::item);
    target.SetLabel("");
    target.object().getOrAdd<Button>().onClick = bind(this, [this, product] { OpenPopup(product, kFinal); });
    // The make button in sight does what a tap on the product does.
    button("btn_make").onClick = bind(this, [this, product] { OpenPopup(product, kFinal); });

    const std::vector<SceneObject*> materials = object("MaterialRoot").children();
    const JsonData consume = jdCurrent["consume"];
    for (int k = 0; k < int(materials.size()); ++k) {
        SceneObject& material = *materials[k];
        const std::vector<SceneObject*> icons = material.children();
        // Slots beyond the recipe's list are switched off, so a recipe with two materials leaves
        // the third slot hidden.
        const bool listed = k < consume.Count();
        material.setActive(listed);
        if (!listed || icons.empty()) continue;
        const ItemVO need = needOf(consume[k]);
        // Icon 0 is the material itself. The slot named Material3 counts as found only, so a tap
        // on it leads to its sources instead of a recipe.
        showNeed(*icons[0], need, material.name() == "Material3" ? kFound : kMaterial);
        // A material without a recipe of its own shows no lesser ones, rather than another's.
        const JsonData* recipe = entryOf(jd2, need.id);
        // Icons 1 to 4 stand for the recipe's entries 0 to 3, hence the shift by one. Both limits
        // are checked, so a short recipe or a slot with fewer icons is fine.
        for (int sub = 1; sub <= kSubMaterials && sub < int(icons.size()); ++sub) {
            const bool shown = recipe && sub - 1 < (*recipe)["consume"].Count();
            icons[sub]->setActive(shown);
            if (shown) showNeed(*icons[sub], needOf((*recipe)["consume"][sub - 1]), kFound);
        }
        // The lines to the lesser ones come after them.
        if (SceneObject* links = material.child("links")) links->setActive(recipe != nullptr);
    }
}

void ComposeHeroView::OpenPopup(const ItemVO& uvo, int rank) {
    if (rank == kFound) {
        ItemVO wanted{.type = ItemType::item, .id = uvo.id, .count = uvo.count};
        // Here the player's total comes from GetItemsCount, while the icons in the tree count the
        // first stack only.
        wanted.total = UserModel::instance().GetItemsCount(uvo.id);
        ItemDropsView::ShowDrops(wanted);
        return;
    }
    const Row<config_item> row = tables().itemDic.find(uvo.id);
    label("Panel_Popup/Label_title").setText(lan("UI_composeItem", row ? row->name() : ""));
    label("Panel_Popup/Label").setText(lan("UI_composeTip"));
    show("Panel_Popup");
    // The rank picks the table. Without a recipe there, the ingredient icons are all hidden and
    // the price stays blank.
    const JsonData* entry = entryOf(rank == kFinal ? jd1 : jd2, uvo.id);
    const std::vector<SceneObject*> icons = object("Panel_Popup/ItemsRoot").children();
    for (int k = 0; k < int(icons.size()); ++k) {
        const bool shown = entry && k < (*entry)["consume"].Count();
        icons[k]->setActive(shown);
        if (!shown) continue;
        const ItemVO need = needOf((*entry)["consume"][k]);
        ItemRender& render = icons[k]->require<ItemRender>();
        render.SetInfo(need.id, ItemType::item);
        render.SetLabel(std::to_string(need.count));
        render.AddEquipTips();
    }
    label("Panel_Popup/Label_price").setText(entry ? (*entry)["price"].toText() : "");
    caption("Panel_Popup/btn_compose").setText(lan("UI_compose"));
    // Copied out, as uvo is a reference that need not outlive this call.
    const int id = uvo.id;
    onClick("Panel_Popup/btn_compose", [this, id] {
        ComposeModel::instance().composeHeroPatch(id, bind(this, [this] {
                                                      // Redraws for the final item, not for the one just
                                                      // made: that may be a material, and its count in the
                                                      // tree has changed.
                                                      UpdateComposePanel(currVO->itemType);
                                                      hide("Panel_Popup");
                                                  }));
    });
}

void ComposeHeroView::OnReturn() {
    ComposeController::Instance().HideViewHero();
    MainPageController::instance().showMainPage(true);
}

void ComposeHeroView::OnClose() {
    hide("Panel_Popup");
}

void ComposeHeroListRender::init() {
    initSelectCallBack();
    hide("Sprite_mark");
}

void ComposeHeroListRender::installData(const std::shared_ptr<UserItemVO>& stack, bool onlyRefreshData) {
    // Nothing drawn in the cell can change while its item stays the same, as the count is kept
    // blank.
    if (onlyRefreshData) return;
    component<ItemRender>("ir").SetInfo(stack->itemType, ItemType::item);
    component<ItemRender>("ir").SetLabel("");
}

}  // namespace velmora
