/*
 * Shows one page of the player's goods as a list, with the chosen entry's details beside it. A tab
 * leads to showPage, which drops the choice and fills the list from contents(). A tap on a cell
 * leads to choose, which fills in the details and has showButtons decide what may be done with the
 * entry. The runes page is left to BagRuneTab, and the pieces marked for breaking down are kept in
 * BagModel, not here.
 */
#include "bag/BagView.h"

#include "bag/BagContents.h"
#include "bag/BagController.h"
#include "bag/BagHooks.h"
#include "bag/BagListRender.h"
#include "bag/BagModel.h"
#include "bag/BagRuneTab.h"
#include "common/items/ItemRender.h"
#include "common/tooltips/EquipCompareTipsLeft.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "screen/list/UIList.h"

namespace velmora {
namespace {

/// Without its first line, which repeats the name.
std::string descriptionOf(const config_item& item) {
    const std::string description = text::replaceAll(item.str(), ":", ": ");
    // Without a line break, find gives npos, and npos + 1 wraps round to 0, so a text of one line
    // is kept whole.
    return description.substr(description.find('\n') + 1);
}

// Joins the coordinate line and one line for each attribute that is not zero, leaving out empty
// ones. The piece's own story is used only when nothing remains, and a story of "0" counts as
// none.
std::string descriptionOf(const UserEquipVO& piece) {
    std::vector<std::string> lines{Tooltips::coordinateToString(&UserModel::instance().mainRole(), piece).text};
    for (const NoZero& line : piece.getNoZeroAtts())
        lines.push_back(line.key + " : " + line.value());
    const std::string description = text::join(text::withoutEmpty(std::move(lines)), "\n");
    // A whetstone has neither a set nor attributes, but its kind has something to say.
    const std::string story = piece.config()->str();
    return description.empty() && story != "0" ? story : description;
}

}  // namespace

void BagView::Init(int toggle) {
    // Must be there before a toggle is set below, as opening at the runes leads through showPage
    // to runeTab().
    object("rune_root").add<BagRuneTab>();
    list().onSelect(this, &BagView::OnRenderSelected);
    component<ItemRender>("itemRender").AddEquipTips();
    onClick("btn_get_one", &BagView::useOne);
    onClick("btn_get_ten", &BagView::useTen);
    onClick("btn_sell", &BagView::breakDownChosen);
    onClick("btn_sellMany", &BagView::breakDownMarked);
    onClick("btn_close1", [] {
        Tooltips::HideTips();
        BagController::instance().HideView();
        BagHooks::showMainPage();
    });

    const auto tab = [this](int number) -> Toggle& { return View::toggle(fmt::format("toggle{}", number)); };
    // Pages count from 0 and toggles from 1, so Page::Shards, which is 1, belongs to toggle2.
    for (const Page page : {Page::Items, Page::Shards, Page::Materials, Page::Equipment, Page::Runes, Page::Gems})
        tab(int(page) + 1).whenChosen(bind(this, [this, page] { showPage(page); }));
    // A number outside the range from kShards to kRunes opens the first tab. The handlers are
    // bound by now, so that setting the toggle can bring up its page.
    tab(toggle >= BagController::kShards && toggle <= BagController::kRunes ? toggle : 1).setValue(true);
}

UIList& BagView::list() const {
    return component<UIList>("Scroll View");
}

BagRuneTab& BagView::runeTab() const {
    return component<BagRuneTab>("rune_root");
}

void BagView::showPage(Page page) {
    // Set before choose and contents, which both depend on it: choose through showButtons.
    pageType = page;
    // Marks from an earlier visit are dropped, so that they cannot be broken down unnoticed.
    if (page == Page::Equipment) BagModel::instance().equips.clear();
    show("misc_root", page != Page::Runes);
    show("rune_root", page == Page::Runes);
    choose({});
    if (page == Page::Runes) return runeTab().InitRune();
    showList(contents());
}

GoodsList BagView::contents() const {
    switch (pageType) {
        case Page::Items: return bagContents::usableItems(BagHooks::takeTutorialItem());
        case Page::Shards: return bagContents::shards();
        case Page::Materials: return bagContents::materials();
        case Page::Equipment: return bagContents::sparePieces();
        case Page::Runes: return bagContents::spareRunes();
        case Page::Gems: return bagContents::gems();
    }
    return {};
}

// Lists the gems whatever the current page is, and leaves the page and the choice as they are.
void BagView::ShowGemList() {
    showList(bagContents::gems());
}

void BagView::showList(GoodsList entries) {
    // Asked before the entries are moved into the list.
    show("misc_root/label_none", entries.empty());
    list().show(std::move(entries));
}

void BagView::OnRenderSelected(BagListRender& cell) {
    choose(cell.item());
}

// An empty entry clears the choice: the hint replaces the details, no branch below applies, and
// the buttons are still brought up to date.
void BagView::choose(Goods entry) {
    chosen_ = std::move(entry);
    show("misc_root/label_select", !chosen_);
    show("detail", bool(chosen_));
    auto& icon = component<ItemRender>("itemRender");
    // The icon is filled first, because the name, the item's row and the gem's tips are read from
    // it below. The handler for a piece is assigned after AddEquipTips, so that it is the one that
    // stays.
    icon.initWithVO(chosen_);
    icon.AddEquipTips();

    if (const auto stack = chosen_.as<UserItemVO>()) {
        showDetail(icon.itemName, descriptionOf(*icon.row<config_item>()), stack->num);
    } else if (const auto piece = chosen_.as<UserEquipVO>()) {
        showDetail(piece->name(), descriptionOf(*piece), std::nullopt);
        // A piece's tip offers to strengthen it; a material has nothing to strengthen.
        if (!piece->config()->isForHeroes())
            icon.object().getOrAdd<Button>().onClick = bind(this, [this, piece] { showPieceTip(piece); });
    } else if (const auto gems = chosen_.as<UserGemVO>()) {
        const std::string tips = icon.GetTips();
        // Drops the first line in the same way as descriptionOf.
        showDetail(icon.itemName, tips.substr(tips.find('\n') + 1), gems->n);
    }
    showButtons();
    list().refresh();
}

void BagView::showPieceTip(const std::shared_ptr<UserEquipVO>& piece) {
    const std::string tips = Tooltips::GetEquipTips(&UserModel::instance().mainRole(), *piece, false);
    // The tip's button calls strengthenChosen, which works on chosen_ as it is by then and not on
    // `piece`.
    EquipCompareTipsLeft::ShowTips_Hero(component<ItemRender>("itemRender").object(), tips,
                                        bind(this, &BagView::strengthenChosen), {}, Tooltips::kUsualFontSize,
                                        Tooltips::kUsualSpacing);
}

// Without a count, the number is hidden and its label keeps its old text.
void BagView::showDetail(std::string name, std::string description, std::optional<int> count) {
    label("detail/label_name").setText(std::move(name));
    label("label_des").setText(std::move(description));
    show("Sprite_num", count.has_value());
    if (count) label("label_num").setText(lan("UI_bag_count", *count));
    scrollView("Scroll View_desc").resetPosition();
    // Measured after the new text is set: Sprite_jiantou shows only when the text is taller than
    // its box.
    show("Sprite_jiantou", label("label_des").height() > widget("description_box").height());
}

void BagView::showButtons() {
    // Stacks on the other pages get no buttons for use, as only the items page counts here.
    const auto stack = pageType == Page::Items ? chosen_.as<UserItemVO>() : nullptr;
    const std::size_t marked = pageType == Page::Equipment ? BagModel::instance().equips.size() : 0;
    show("btn_get_one", stack != nullptr);
    // Ten at once is offered only where useCount is 0, and useTen relies on that.
    show("btn_get_ten", stack && tables().itemDic.at(stack->itemType)->useCount == 0);
    show("btn_sell", chosen_.as<UserEquipVO>() != nullptr);
    show("btn_sellMany", marked > 0);
    label("label_marked").setText(std::to_string(marked));
    grid("buttons").reposition();
}

void BagView::toggleMark(const std::shared_ptr<UserEquipVO>& piece) {
    EquipList& marked = BagModel::instance().equips;
    // Marks are compared by pointer. With A and B marked, tapping A leaves B, and tapping A again
    // puts it behind B.
    if (std::erase(marked, piece) == 0) marked.push_back(piece);
    showButtons();
    list().refresh();
}

}  // namespace velmora
