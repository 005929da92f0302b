/*
 * Drives the workshop's three pages: universal shards and universal books, which share the compose
 * and decompose modes, and equipment composing. The page toggles set page and type, then rebuild
 * the lists and panels from the player's store and the evolutionCompose table. Choices are kept in
 * ComposeModel; the cells and the selection handler change them there, and onUpdate draws the
 * marks from them. After a request succeeds, its callback resets the amount or the slots, rebuilds
 * the list and, on the kind pages, refreshes the essence counts.
 */
#include "crafting/ComposeView.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/items/ItemRender.h"
#include "common/tooltips/Tooltips.h"
#include "crafting/ComposeController.h"
#include "crafting/ComposeModel.h"
#include "crafting/ForgeController.h"
#include "equipment/EquipsFilter.h"
#include "equipment/StrengthCheckUtil.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"
#include "screen/list/UIList.h"
#include "shop/LotteryController.h"

namespace velmora {
namespace {

constexpr int kDiamondPage = 2;
/// A hero's rank that breaking its shards or books down pays for; others pay nothing.
constexpr int kLowestPaidRank = 1, kHighestPaidRank = 4;
constexpr int kRanks = 5;
// Slot 0 is blank so that a rank from 1 to 5 can be the index directly.
constexpr std::array<const char*, kRanks + 1> kRankTexts{"",          "UI_equipD", "UI_equipC",
                                                         "UI_equipB", "UI_equipA", "UI_equipS"};
const Color kWhite{1, 1, 1, 1};
constexpr float kDimmedRank = 0.67f;

// A rank outside 1 to 5 gives an empty text, which also keeps the array access in bounds.
std::string rankText(int rank) {
    return rank >= 1 && rank <= kRanks ? lan(kRankTexts[rank]) : "";
}

std::string itemName(int id) {
    const Row<config_item> row = tables().itemDic.find(id);
    return row ? row->name() : "";
}

/// Under "compose" or "decompose", "patch" or "skillbook", the number at that key; 0 when there is none.
int rateAt(const JsonData& table, std::string_view way, int kind, int key) {
    // A kind other than the shard page reads the book rates, so decompose, page 2 and key 3 lead
    // to decompose / skillbook / "3".
    return table[way][kind == ComposeView::kShardPage ? "patch" : "skillbook"][std::to_string(key)].toInt();
}

/// The heroes whose shards (page 1) or books (page 2) this item is.
std::vector<Row<config_hero>> heroesOf(int page, int item) {
    std::vector<Row<config_hero>> heroes;
    // Walks the whole hero table on each call and keeps its order, which decides who counts as the
    // first hero of a shared item.
    for (const auto& hero : tables().heroDic.rows())
        if ((page == ComposeView::kShardPage ? hero->chipId : hero->skillbookId) == item) heroes.push_back(hero);
    return heroes;
}

bool wornByAnyone(const UserEquipVO& piece) {
    return StrengthCheckUtil::isEquiped(piece) != nullptr;
}

}  // namespace

VELMORA_COMPONENT(ComposeListRender);
VELMORA_COMPONENT(ComposeEquipListRender);

void ComposeView::Init() {
    wayOut("btn_return", [] {
        ComposeController::Instance().HideView();
        MainPageController::instance().showMainPage(true);
    });
    // Parsed before the pages are opened, since the prices, the yields and the number of pieces
    // needed are read from it.
    jdEvolution = JsonMapper::ToObject(tables().constant("evolutionCompose"));
    label("Label_null").setText(lan("UI_unable"));
    label("Label_nullEquip").setText(lan("UI_unable"));
    caption("btn_max").setText(lan("UI_limit_max"));
    caption("Toggle_wnsp").setText("[b]" + lan("UI_uniChip") + "[-]");
    caption("Toggle_wnjns").setText("[b]" + lan("UI_uniBook") + "[-]");
    caption("Toggle_szhc").setText("[b]" + lan("UI_equipCompose") + "[-]");
    caption("Toggle_compose").setText(lan("UI_compose"));
    caption("Toggle_decompose").setText(lan("UI_split"));
    caption("MaterialRoot/btn_decompose").setText(lan("UI_split"));
    label("Label_desc").setText(lan("UI_jjc_btn_desc"));
    label("Label_material").setText(lan("UI_bag_type3"));
    caption("EquipRoot/btn_compose").setText(lan("UI_compose"));
    caption("KindRoot/btn_compose").setText(lan("UI_compose"));

    // onDestroy takes this off again with the same bind, so the two must be changed together.
    UserModel::instance().userChange.add(bind(this, &ComposeView::userChange));
    onClick("btn_addRmb", [] { LotteryController::instance().showLottery(kDiamondPage); });
    // The forge takes the workshop's place once its record is there.
    onClick("btn_forge",
            [] { ForgeController::instance().ShowForgeView(0, [] { ComposeController::Instance().HideView(); }); });
    showCounts();
    onClick("btn_87", [this] { essenceTip("btn_87"); });
    onClick("btn_86", [this] { essenceTip("btn_86"); });

    toggle("Toggle_compose").whenChosen(bind(this, &ComposeView::composeMode));
    toggle("Toggle_decompose").whenChosen(bind(this, &ComposeView::decomposeMode));
    // Each handler keeps its own copy of chosen; a reference would follow the loop counter.
    for (int chosen = 1; chosen <= kRanks; ++chosen)
        toggle(fmt::format("Toggle_{}", chosen)).whenChosen(bind(this, [this, chosen] { chooseRank(chosen); }));
    toggle("Toggle_wnsp").whenChosen(bind(this, [this] { openKindPage(kShardPage); }));
    toggle("Toggle_wnjns").whenChosen(bind(this, [this] { openKindPage(kBookPage); }));
    toggle("Toggle_szhc").whenChosen(bind(this, &ComposeView::openEquipPage));
    onClick("btn_max", &ComposeView::max);
    onClick("btn_plus", &ComposeView::plus);
    onClick("btn_minus", &ComposeView::minus);
    onClick("MaterialRoot/btn_decompose", &ComposeView::decompose);
    onClick("EquipRoot/btn_compose", &ComposeView::composeEquips);
    onClick("KindRoot/btn_compose", &ComposeView::composeItems);
    component<UIList>("MaterialRoot/Scroll View").onSelect(this, &ComposeView::OnRenderSelected);
    component<UIList>("EquipMaterialRoot/Scroll View").onSelect(this, &ComposeView::OnRenderSelected);
    // The workshop opens on the shards.
    Toggle& first = toggle("Toggle_wnsp");
    // Comes last, because opening the page runs handlers and fills lists that are set up above. A
    // toggle that is already on would report no change when set, so in that case the page is
    // opened directly.
    if (first.value())
        openKindPage(kShardPage);
    else
        first.setValue(true);
}

void ComposeView::onDestroy() {
    UserModel::instance().userChange.remove(bind(this, &ComposeView::userChange));
}

void ComposeView::showCounts() {
    const UserModel& store = UserModel::instance();
    label("label_rmb").setText(std::to_string(store.profile().rmb));
    caption("btn_87").setText(std::to_string(store.GetItemsCount(ComposeModel::kShardEssence)));
    caption("btn_86").setText(std::to_string(store.GetItemsCount(ComposeModel::kBookEssence)));
}

void ComposeView::userChange(UserChangeType changed) {
    // Only the rmb label follows this event. The essence counts are renewed by showCounts, which
    // the request callbacks call.
    if (changed == UserChangeType::info)
        label("label_rmb").setText(std::to_string(UserModel::instance().profile().rmb));
}

void ComposeView::essenceTip(std::string_view where) const {
    // The two essence buttons name their item themselves. The coin icons depend on the page:
    // "coin1" names the book essence on the book page and the shard essence on the shard page.
    const int item = where == "btn_86" || (where.starts_with("coin") && page != kShardPage)
                         ? ComposeModel::kBookEssence
                         : ComposeModel::kShardEssence;
    Tooltips::ShowTips(object(where), itemName(item), TipsDirection::Below);
}

int ComposeView::essence() const {
    // Goes by type, so the answer is of use on the shard and book pages, where type equals page.
    return UserModel::instance().GetItemsCount(type == kShardPage ? ComposeModel::kShardEssence
                                                                  : ComposeModel::kBookEssence);
}

void ComposeView::lightPageToggle(std::string_view chosen) {
    // The dim colour is borrowed from Label_null, so restyling that label restyles the captions
    // that are not chosen.
    const Color dim = label("Label_null").color();
    for (const char* name : {"Toggle_wnsp", "Toggle_wnjns", "Toggle_szhc"})
        caption(name).setColor(name == chosen ? kWhite : dim);
}

void ComposeView::openKindPage(int kindPage) {
    lightPageToggle(kindPage == kShardPage ? "Toggle_wnsp" : "Toggle_wnjns");
    for (const char* name : {"MaterialRoot", "EquipMaterialRoot", "ToggleEquipLevelRoot", "BgEquipRoot"})
        hide(name);
    for (const char* name : {"BgRoot", "ToggleComposeRoot", "KindRoot/Sprite_mark"})
        show(name);
    // Set before the mode and the lists are touched, as these read page and type to pick their
    // icons, rates and stacks. The rank and attType given here are replaced by those in the first
    // kind's name.
    page = type = kindPage;
    attType = 2;
    number = 0;
    rank = 4;
    toggleIndex = 0;
    Toggle& compose = toggle("Toggle_compose");
    // If compose is already on, setting it would not run its handler, so the mode is entered by
    // hand.
    if (compose.value())
        composeMode();
    else
        compose.setValue(true);
    UpdateList();
    UpdateKindRoot();
    show("KindRoot");
    hide("EquipRoot");
    // Hidden after UpdateList, which can turn Label_null on.
    hide("Label_null");
    hide("Label_nullEquip");
}

void ComposeView::openEquipPage() {
    lightPageToggle("Toggle_szhc");
    for (const char* name : {"MaterialRoot", "BgRoot", "ToggleComposeRoot", "KindRoot/Sprite_mark"})
        hide(name);
    for (const char* name : {"EquipMaterialRoot", "ToggleEquipLevelRoot", "BgEquipRoot"})
        show(name);
    // Must be set before chooseRank, which stops early on other pages and would then leave the
    // list unbuilt.
    page = kEquipPage;
    type = 0;
    rank = 5;
    Toggle& top = toggle("Toggle_5");
    // Opens on the top rank, called directly when its toggle is on already and no change would be
    // reported.
    if (top.value())
        chooseRank(kRanks);
    else
        top.setValue(true);
    UpdateList();
    hide("KindRoot");
    show("EquipRoot");
    UpdateNeed();
}

void ComposeView::composeMode() {
    caption("Toggle_decompose").setColor(label("Label_null").color());
    caption("Toggle_compose").setColor(kWhite);
    number = 0;
    hide("MaterialRoot");
    show("KindRoot");
    UpdateKindRoot();
    hide("Label_null");
    hide("Label_nullEquip");
}

void ComposeView::decomposeMode() {
    caption("Toggle_compose").setColor(label("Label_null").color());
    caption("Toggle_decompose").setColor(kWhite);
    // Shown before UpdateList, which hides it again when there is nothing to break down.
    show("MaterialRoot");
    hide("KindRoot");
    UpdateList();
    // UpdateList has just emptied the choice, so the yield shown starts from 0.
    UpdateGetCount();
}

void ComposeView::UpdateKindRoot() {
    const auto& ids = type == kShardPage ? chilpIconArray : bookIconArray;
    SceneObject& kinds = object("ToggleList");
    const std::vector<SceneObject*> toggles = kinds.children();
    // Bounded by kKinds as well as by the toggles, because index also picks from the icon array.
    for (int index = 0; index < int(toggles.size()) && index < kKinds; ++index) {
        findNamed(*toggles[index], "icon").require<ItemRender>().SetInfo(ids[index], ItemType::item);
        Toggle& kind = toggles[index]->require<Toggle>();
        // This runs on every visit, so the old handlers are removed first; otherwise they would
        // pile up and a single tap would run chooseKind several times.
        kind.onChange.clear();
        kind.whenChosen(bind(this, [this, index] { chooseKind(index); }));
    }
    // Back to the first kind, with its price: what is sent is what is shown.
    if (!toggles.empty()) {
        Toggle& first = toggles.front()->require<Toggle>();
        if (!first.value()) first.setValue(true);
    }
    // Called even when setValue has run the handler: it covers a toggle that was on already, and a
    // second run only resets the same values.
    chooseKind(0);
}

void ComposeView::chooseKind(int index) {
    const auto& ids = type == kShardPage ? chilpIconArray : bookIconArray;
    const std::vector<SceneObject*> toggles = object("ToggleList").children();
    if (index < 0 || index >= int(toggles.size()) || index >= kKinds) return;
    toggleIndex = index;
    // The toggle's name carries what is sent to the server: "4_2" means rank 4 and attType 2.
    // Renaming these objects changes the request. A name without an underscore keeps the former
    // values.
    const std::vector<std::string> parts = text::split(toggles[index]->name(), '_');
    if (parts.size() >= 2) {
        rank = parseInt(parts[0]);
        attType = parseInt(parts[1]);
    }
    SceneObject& mark = object("KindRoot/Sprite_mark");
    mark.setParent(toggles[index]);
    mark.setLocalPosition({0, 0, 0});
    label("Label_name").setText(itemName(ids[index]));
    component<ItemRender>("KindRoot/item").SetInfo(ids[index], ItemType::item);
    // Needs type and the rank just parsed, and must come before CalculateComposeNeed, which
    // multiplies it by the amount. A missing rate gives a cost of 0.
    selectCost = rateAt(jdEvolution, "compose", type, rank);
    const std::string coin = type == kShardPage ? "hc_tb_yxjh" : "hc_tb_jnsjh";
    for (const char* name : {"coin", "coin1"}) {
        sprite(name).setSprite(coin);
        // name points to a string literal, so the handler may keep the pointer.
        onClick(name, [this, name] { essenceTip(name); });
    }
    // Another kind has another cost, so the amount does not carry over.
    number = 0;
    CalculateComposeNeed();
    label("Label_price1").setText("x" + std::to_string(selectCost));
}

void ComposeView::CalculateComposeNeed() {
    label("Label_num").setText(std::to_string(number));
    label("Label_price").setText(std::to_string(selectCost * number));
    // Asks whether one more could be paid for. With a cost of 20, 75 essence and number 3, the
    // price is 60 and a fourth would need 80, so plus is switched off.
    const bool canAdd = essence() >= selectCost * (number + 1);
    button("btn_plus").setInteractable(canAdd);
    sprite("btn_plus").setSprite(canAdd ? "hc_anniu_jia_01" : "hc_anniu_jia_02");
    const bool canTake = number >= 1;
    button("btn_minus").setInteractable(canTake);
    sprite("btn_minus").setSprite(canTake ? "hc_anniu_jian_01" : "hc_anniu_jian_02");
    sprite("KindRoot/coin").setSprite(type == kShardPage ? "hc_tb_yxjh" : "hc_tb_jnsjh");
}

void ComposeView::plus() {
    // No limit is checked here: the button is switched off by CalculateComposeNeed once the next
    // unit costs too much.
    ++number;
    CalculateComposeNeed();
}

void ComposeView::minus() {
    // Held at 0, so the amount and the price cannot turn negative.
    number = std::max(0, number - 1);
    CalculateComposeNeed();
}

void ComposeView::max() {
    // Whole units only: 75 essence at a cost of 20 gives 3. A cost of 0 is caught first, as it
    // would divide by zero.
    number = selectCost == 0 ? 0 : essence() / selectCost;
    CalculateComposeNeed();
    // As many as the essence buys: one more is out of reach.
    button("btn_plus").setInteractable(false);
    sprite("btn_plus").setSprite("hc_anniu_jia_02");
}

void ComposeView::composeItems() {
    // With nothing to make, no request is sent.
    if (number == 0) return;
    ComposeModel::instance().composePatchAndBook(type, rank, attType, number, 0, bind(this, [this] {
                                                     // The model has booked the awards by now, so the
                                                     // essence read below is the new one. number is reset
                                                     // first, because CalculateComposeNeed prints it and
                                                     // works out the buttons from it.
                                                     number = 0;
                                                     UpdateList();
                                                     CalculateComposeNeed();
                                                     showCounts();
                                                 }));
}

int ComposeView::decomposeTotal(const ItemList& stacks) const {
    int total = 0;
    for (const auto& stack : stacks) {
        const Row<config_item> row = tables().itemDic.find(stack->itemType);
        if (!row) continue;
        // The key comes from the item's own rank: at rank 5 a book that is not universal uses key
        // 3, the rest use key 4. A key without a rate adds nothing.
        const int level = page == kBookPage && !isUniversalBook(stack->itemType) ? row->rank - 2 : row->rank - 1;
        total += stack->num * rateAt(jdEvolution, "decompose", page, level);
    }
    return total;
}

void ComposeView::decompose() {
    // A copy, so that the total in the message and the string to be sent are made from the same
    // stacks.
    const ItemList chosen = ComposeModel::instance().items();
    if (chosen.empty()) return MessageText::AddMessageText(lan("UI_resonate_selectEquip"));
    std::vector<std::string> parts;
    for (const auto& stack : chosen)
        parts.push_back(fmt::format("{}_{}", stack->id, stack->num));
    // Whole stacks are given up: stack 12 holding 5 and stack 40 holding 3 become "12_5,40_3". The
    // string is built before the question is asked, so a later change of the choice does not alter
    // what is confirmed.
    const std::string consume = text::join(parts, ",");
    const int essenceItem = page == kShardPage ? ComposeModel::kShardEssence : ComposeModel::kBookEssence;
    // Kept for the answer, since type changes with the page.
    const int kind = type;
    MessageBox::showMessage(lan("UI_decomposeGetCount", decomposeTotal(chosen), itemName(essenceItem)), MessageBox::kOk,
                            bind(this, [this, kind, consume] {
                                ComposeModel::instance().decomposePatchAndBook(kind, consume, bind(this, [this] {
                                                                                   number = 0;
                                                                                   CalculateComposeNeed();
                                                                                   // The stacks that were broken down may be gone, so
                                                                                   // the list is built anew, which also drops the
                                                                                   // choice.
                                                                                   UpdateList();
                                                                                   showCounts();
                                                                               }));
                            }));
}

void ComposeView::UpdateGetCount() {
    // Equipment has no yield. UpdateList still gets here on that page, through setItems and the
    // controller.
    if (page == kEquipPage) return;
    int total = 0;
    for (const auto& stack : ComposeModel::instance().items()) {
        const Row<config_item> row = tables().itemDic.find(stack->itemType);
        if (!row) continue;
        const bool universal = page == kShardPage ? isUniversalShard(row->id) : isUniversalBook(row->id);
        if (universal || page == kBookPage) {
            // Universal items pay by their own rank; a hero's book by its rank, one step lower.
            const int key = row->rank - (universal ? 1 : 2);
            // At rank 5 a universal item reads key 4 and a hero's book key 3. Ten items at a rate
            // of 6 then add 60, while keys outside 1 to 4 add nothing.
            if (key >= 1 && key <= 4) total += stack->num * rateAt(jdEvolution, "decompose", page, key);
            continue;
        }
        // Only heroes' shards come this far. They pay by the rank of the hero, not by that of the
        // item.
        for (const auto& hero : heroesOf(page, stack->itemType))
            if (hero->rank >= kLowestPaidRank && hero->rank <= kHighestPaidRank)
                total += stack->num * rateAt(jdEvolution, "decompose", page, hero->rank);
    }
    const std::string picture = page == kShardPage ? "[pic=hc_tb_yxjh_02]" : "[pic=hc_tb_jnsjh_02]";
    label("Label_GetCount").setText(lan("UI_preDecompose", total, picture));
}

ItemList ComposeView::stacksOf(int kindPage) const {
    // Groups 0 to 3 hold the stacks of heroes of rank 1 to 4 and group 4 the universal ones, so
    // universal items end the list.
    std::array<ItemList, 5> groups;
    constexpr int kUniversal = 4;
    for (const auto& stack : UserModel::instance().userItems) {
        if (!tables().itemDic.contains(stack->itemType)) continue;
        if (kindPage == kShardPage ? isUniversalShard(stack->itemType) : isUniversalBook(stack->itemType)) {
            groups[kUniversal].push_back(stack);
            continue;
        }
        // A stack that is shared by several heroes is listed once, with the first of them.
        for (const auto& hero : heroesOf(kindPage, stack->itemType)) {
            // The range check also guards the index below, which has four places for heroes. A
            // stack whose heroes are all outside it is not listed.
            if (hero->rank >= kLowestPaidRank && hero->rank <= kHighestPaidRank) {
                groups[hero->rank - 1].push_back(stack);
                break;
            }
        }
    }
    ItemList listed;
    for (ItemList& group : groups) {
        // Stable, so stacks of the same item keep the order they have in the store.
        std::ranges::stable_sort(group, {}, &UserItemVO::itemType);
        listed.insert(listed.end(), group.begin(), group.end());
    }
    return listed;
}

int ComposeView::rankOn() const {
    for (int chosen = 1; chosen <= kRanks; ++chosen)
        if (toggle(fmt::format("Toggle_{}", chosen)).value()) return chosen;
    // Falls back on the last rank chosen when no rank toggle is on.
    return equipRank;
}

EquipList ComposeView::equipCandidates() const {
    const int wanted = rankOn();
    EquipList candidates;
    for (const auto& piece :
         EquipsFilter::FilterEquips(EquipsFilter::FilterUnequipedEquips(UserModel::instance().userEquips))) {
        const auto row = tables().equipDic.find(piece->equipType);
        // Pieces without a table row are left out, and so are pieces that someone wears, as
        // composing uses the pieces up.
        if (row && row->rank == wanted && !wornByAnyone(*piece)) candidates.push_back(piece);
    }
    return candidates;
}

void ComposeView::UpdateList() {
    hide("Label_null");
    hide("Label_nullEquip");
    ComposeModel& model = ComposeModel::instance();
    // A rebuild drops both choices, so values needed from them must be read before this is called.
    // setItems is used for the stacks because it also brings the shown yield back to 0.
    model.equips.clear();
    model.setItems({});
    if (page == kEquipPage) {
        UpdateNeed();
        // The choice is empty by now, so this clears the slots.
        UpdateEquipRoot();
        const EquipList pieces = equipCandidates();
        component<UIList>("EquipMaterialRoot/Scroll View").show(GoodsList(pieces.begin(), pieces.end()));
        show("EquipMaterialRoot", !pieces.empty());
        show("Label_nullEquip", pieces.empty());
        return;
    }
    hide("EquipMaterialRoot");
    const ItemList stacks = stacksOf(page);
    component<UIList>("MaterialRoot/Scroll View").show(GoodsList(stacks.begin(), stacks.end()));
    const bool breaking = toggle("Toggle_decompose").value();
    // Only ever hides the list; showing it is left to decomposeMode, so a rebuild in compose mode
    // does not bring it up.
    if (stacks.empty()) hide("MaterialRoot");
    show("Label_null", breaking && stacks.empty());
}

void ComposeView::OnRenderSelected(UIListRender& cell) {
    const auto piece = cell.data().as<Goods>().as<UserEquipVO>();
    // Both lists report here, but stacks are not pieces and are passed over; they are chosen
    // through toggleSelection.
    if (!piece) return;
    EquipList& chosen = ComposeModel::instance().equips;
    // A tap on a chosen piece takes it out. Otherwise it is added while fewer than kMostPieces are
    // chosen, and beyond that the tap has no effect.
    if (std::erase(chosen, piece) == 0 && int(chosen.size()) < kMostPieces) chosen.push_back(piece);
    UpdateEquipRoot();
}

void ComposeView::UpdateEquipRoot() {
    const EquipList& chosen = ComposeModel::instance().equips;
    for (int slot = 0; slot < kMostPieces; ++slot) {
        SceneObject& icon = object(fmt::format("EquipRoot/slot{}/ItemPrefab", slot));
        // Slots follow the order of choosing, so taking out the first of three pieces moves the
        // other two up and empties the third slot.
        const bool filled = slot < int(chosen.size());
        icon.setActive(filled);
        if (!filled) continue;
        ItemRender& render = icon.require<ItemRender>();
        render.initWithVO(chosen[slot]);
        render.AddEquipTips();
        render.SetColor(1, 1, 1, 1);
    }
}

void ComposeView::chooseRank(int chosen) {
    // Stored before the early return and before the updates below, which read it for the number
    // needed and the rule text.
    equipRank = chosen;
    for (int other = 1; other <= kRanks; ++other)
        sprite(fmt::format("Sprite{}", other)).setColor(Color{1, 1, 1, other == chosen ? 1.f : kDimmedRank});
    if (page != kEquipPage) return;
    UpdateList();
    UpdateNeed();
}

void ComposeView::UpdateNeed() {
    // Stays 0 when no recipe fits the rank, and composeEquips then does nothing.
    consumeCount = 0;
    // The part of the key before the underscore is the rank, so "4_1" counts for rank 4. If
    // several keys fit, the last one read sets the number.
    for (const auto& [key, entry] : jdEvolution["equip"].members())
        if (parseInt(text::split(key, '_').front()) == equipRank) consumeCount = entry["consumeCount"].toInt();
    UpdateRule();
}

void ComposeView::UpdateRule() {
    const std::vector<std::string> chances = text::split(tables().constant("equipUpPersoud"), ',');
    // The top rank has no next one to name, so it gets a text of its own without a chance.
    if (equipRank == kRanks) {
        label("Label_rule").setText(lan("UI_equipComposeTipS", rankText(kRanks), rankText(kRanks)));
        return;
    }
    // The list starts at rank 1, so rank 3 takes the third entry. A rank of 0 would wrap to a huge
    // index, which the size check below turns into an empty text.
    const std::size_t chance = std::size_t(equipRank - 1);
    label("Label_rule")
        .setText(lan("UI_equipComposeTip", rankText(equipRank), rankText(equipRank + 1), rankText(equipRank),
                     chance < chances.size() ? chances[chance] : ""));
}

void ComposeView::composeEquips() {
    // Either the rank has no recipe or its number is 0, so there is nothing to ask for.
    if (consumeCount == 0) return;
    const EquipList chosen = ComposeModel::instance().equips;
    if (int(chosen.size()) < consumeCount) {
        MessageBox::showMessage(lan("UI_composeLimit", consumeCount), MessageBox::kOk);
        return;
    }
    std::vector<std::string> ids;
    // Each id is sent once, even if two records in the choice share it.
    for (const auto& piece : chosen)
        if (std::ranges::count(ids, std::to_string(piece->id)) == 0) ids.push_back(std::to_string(piece->id));
    const std::string consume = text::join(ids, ",");
    // Read before the question is shown, so the request goes out with the rank that was set when
    // the player pressed the button.
    const int materialRank = rankOn();
    MessageBox::showMessage(lan("UI_composeRequest", consumeCount, rankText(equipRank)), MessageBox::kOk,
                            bind(this, [this, materialRank, consume] {
                                ComposeModel::instance().composeEvolutionItem(
                                    3, materialRank, 0, consume, bind(this, [this] {
                                        ComposeModel::instance().equips.clear();
                                        UpdateEquipRoot();
                                        // The model has removed the used pieces from the store
                                        // before calling back, so the new list no longer offers
                                        // them.
                                        UpdateList();
                                    }));
                            }));
}

void ComposeView::onUpdate() {
    const ComposeModel& model = ComposeModel::instance();
    if (page == kEquipPage) {
        // Repeated each frame, so the stacks' list cannot stay in sight on the equipment page,
        // whatever switched it on.
        hide("MaterialRoot");
        for (auto* cell : component<UIList>("EquipMaterialRoot/Scroll View").cells<ComposeEquipListRender>()) {
            const auto piece = cell->item().as<UserEquipVO>();
            // Taken from the model each frame by comparing pointers, so handlers need only change
            // the choice and the marks follow.
            cell->show("Sprite_mark", std::ranges::count(model.equips, piece) > 0);
        }
        return;
    }
    // Stacks can be chosen only while breaking down, so there are no marks to draw in compose
    // mode.
    if (!toggle("Toggle_decompose").value()) return;
    for (auto* cell : component<UIList>("MaterialRoot/Scroll View").cells<ComposeListRender>()) {
        const auto stack = cell->item().as<UserItemVO>();
        cell->show("sprite_bg");
        cell->show("sprite_v", std::ranges::count(model.items(), stack) > 0);
    }
}

void ComposeListRender::init() {
    hide("Sprite_mark");
    // The cell has two targets: the box chooses the stack, and the rest of the cell shows the
    // item's tips. Unlike the equipment cell, it does not call initSelectCallBack.
    onClick("sprite_bg", &ComposeListRender::toggleSelection);
    object().getOrAdd<Button>().onClick = bind(this, [this] {
        Tooltips::ShowTips(object(), component<ItemRender>("ir").GetTips(), TipsDirection::Below,
                           Tooltips::kUsualFontSize, Tooltips::kUsualSpacing, true, true);
    });
}

void ComposeListRender::installData(const Goods& entry, bool onlyRefreshData) {
    if (onlyRefreshData) return;
    auto& icon = component<ItemRender>("ir");
    icon.initWithVO(entry);
    const auto stack = entry.as<UserItemVO>();
    // Set after initWithVO so that this text is the one that stays. An entry that is not a stack
    // gets no count.
    icon.SetLabel(stack ? std::to_string(stack->num) : "");
}

void ComposeListRender::toggleSelection() {
    ComposeModel& model = ComposeModel::instance();
    // Handles a piece by the same rule as the view's OnRenderSelected, including the limit, but
    // leaves the slots as they are.
    if (const auto piece = item().as<UserEquipVO>()) {
        if (std::erase(model.equips, piece) == 0 && int(model.equips.size()) < ComposeView::kMostPieces)
            model.equips.push_back(piece);
        return;
    }
    if (const auto stack = item().as<UserItemVO>()) {
        SceneObject& mark = object("sprite_v");
        // Flipped at once for a prompt answer to the tap; onUpdate then sets the mark from the
        // model.
        mark.setActive(!mark.isActive());
        model.toggleItem(stack);
    }
}

void ComposeEquipListRender::init() {
    hide("Sprite_mark");
    // Selection goes through the list to OnRenderSelected, which changes the choice and redraws
    // the slots.
    initSelectCallBack();
}

void ComposeEquipListRender::installData(const Goods& entry, bool onlyRefreshData) {
    // The icon depends only on the piece, and the label is kept blank, so a plain refresh has
    // nothing to redraw.
    if (onlyRefreshData) return;
    component<ItemRender>("ir").initWithVO(entry);
    component<ItemRender>("ir").SetLabel("");
}

}  // namespace velmora
