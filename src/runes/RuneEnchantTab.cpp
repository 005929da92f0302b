// The enchanting tab of the rune level-up dialog: one extra attribute of a rune of +12 or more grows, or is changed,
// at the price of a stone and gold.

#include <fmt/format.h>

#include <cmath>

#include "common/items/ItemRender.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/Grid.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "runes/DialogRuneLvUp.h"
#include "runes/SonItemAttribLvUp.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

// The two modes of cur_Select_Type; each has its own stone list, button and message texts.
constexpr int kGrowth = 1, kChange = 2;
constexpr const char* kLit = "[18ff00]";
constexpr const char* kDim = "[0f9c00]";

// Parsed anew at each call; without the row the result is an empty JsonData.
JsonData enchantingConf() {
    const auto row = tables().baseDic.find(std::string("runeEnchantingConf"));
    return row ? JsonMapper::ToObject(row->value()) : JsonData();
}

// Names ending in V are shown as whole amounts and the rest as percentages; criOddsV is the one
// exception that reads as a percentage.
bool isFlatValue(std::string_view name) {
    return name.ends_with('V') && name != "criOddsV";
}

/// The last entry of the list for that stone kind.
JsonData entryFor(const JsonData& entries, int itemType) {
    JsonData found;
    for (const JsonData& entry : entries.elements())
        if (entry["id"].toInt() == itemType) found = entry;
    return found;
}

// Turns a fraction into a percentage without its sign: 0.125 becomes 12.5.
std::string percent(double value) {
    return fmt::format("{:.1f}", value * 100);
}

}  // namespace

JsonData DialogRuneLvUp::stoneEntries() const {
    return enchantingConf()[cur_Select_Type == kGrowth ? "injection" : "change"];
}

// Starts the tab afresh: no attribute, no stone, growth mode. The listeners are bound before the
// toggle is touched, because one of them may have to set the mode.
void DialogRuneLvUp::InitEnchantInfo() {
    cur_Select_Attrib = 0;
    cur_Select_Type = kGrowth;
    cur_Select_Stone = 0;
    captionTabs(2);
    takeRune();
    if (!runeVO) return;
    component<ItemRender>("Con_Rune/ItemPrefab").initWithVO(Goods(runeVO));
    if (tables().runesDict.find(runeVO->t)) label("Con_Rune/label_rune_name").setText(runeVO->fullName());
    caption("Con_Rune/btn_a").setKey("UI_runes_48");
    onClick("Con_Rune/btn_a", &DialogRuneLvUp::OnClickEnchant);
    caption("Con_Stone/btn_a").setKey("UI_runes_50");
    onClick("Con_Stone/btn_a", &DialogRuneLvUp::OnClickChange);
    Toggle& growth = toggle("tog_growth");
    Toggle& change = toggle("tog_change");
    // The tab can be set up again, and old listeners would then run beside the new ones.
    growth.onChange.clear();
    change.onChange.clear();
    growth.onChange.add(bind(this, [this](bool on) {
        if (on) setEnchantMode(kGrowth);
    }));
    change.onChange.add(bind(this, [this](bool on) {
        if (on) setEnchantMode(kChange);
    }));
    if (growth.value()) {
        // The toggle is already on, so there is no change for its listener to report and the mode
        // is set directly. In the other branch, switching it on leaves that to the listener.
        setEnchantMode(kGrowth);
    } else {
        growth.setValue(true);
    }
    // Needed although the mode was just set: setEnchantMode() only updates the selection, while
    // this gives each row its attribute.
    UpdateAttrib(true);
    UpdateStoneList(true);
}

void DialogRuneLvUp::setEnchantMode(int mode) {
    cur_Select_Type = mode;
    const std::string growth = lan("UI_runes_49"), change = lan("UI_runes_50");
    label("tog_growth/label_btn").setText(mode == kGrowth ? "[ffffff]" + growth + "[-]" : growth);
    label("tog_change/label_btn").setText(mode == kChange ? "[ffffff]" + change + "[-]" : change);
    show("Con_Rune/btn_a", mode == kGrowth);
    show("Con_Stone/btn_a", mode == kChange);
    // The stone is dropped because the other mode offers a different list; the chosen attribute
    // stays.
    cur_Select_Stone = 0;
    UpdateAttrib(false);
    UpdateStoneList(true);
}

// With isRefresh the rows are filled again from the rune, numbered from 1; without it only their
// selection is redrawn.
void DialogRuneLvUp::UpdateAttrib(bool isRefresh) {
    if (!runeVO) return;
    int index = 0;
    SceneObject* chosenRow = nullptr;
    for (SceneObject* row : object("Con_Rune/Grid").children()) {
        auto& cell = row->require<SonItemAttribLvUp>();
        if (isRefresh) {
            cell.InitRuneEnchantData(++index);
        } else {
            cell.UpdateSelect();
        }
        if (cell.attrib_index == cur_Select_Attrib) chosenRow = row;
    }
    // The tip tells how much the attribute may grow, so it needs growth mode, a stone and a chosen
    // row.
    const bool tipShown = cur_Select_Stone != 0 && chosenRow && cur_Select_Type == kGrowth;
    show("Con_tip", tipShown);
    if (!tipShown) return;
    std::string range;
    for (const UserItemVO& stack : stones_)
        if (stack.id == cur_Select_Stone)
            range =
                attribRange(runeVO->e[std::size_t(cur_Select_Attrib - 3)], entryFor(stoneEntries(), stack.itemType));
    label("Con_tip/Label_attrib").setText(range);
}

// The stone's min and max are percentages of the attribute's b, or of v where b is absent. For min
// 5 and max 10, a flat base of 200 reads +10~20 and a base of 0.2 reads +1.0~2.0%.
std::string DialogRuneLvUp::attribRange(const JsonData& attribute, const JsonData& entry) const {
    if (!attribute.Contains("n")) return "";
    const double base = attribute.Contains("b") ? attribute["b"].toDouble() : attribute["v"].toDouble();
    const double low = base * entry["min"].toDouble() / 100, high = base * entry["max"].toDouble() / 100;
    const std::string name = attribute["n"].toText();
    std::string from, to;
    if (isFlatValue(name)) {
        // Flat amounts are cut to whole numbers but shown as at least 1: 5% of 10 is 0.5 and reads
        // 1.
        from = std::to_string(std::max(1, int(low)));
        to = std::to_string(std::max(1, int(high)));
    } else {
        from = percent(low);
        to = percent(high) + "%";
    }
    return lan("atts." + name) + "\n[FFC125]+" + from + "~" + to + "[-]";
}

// With isRefresh the stones are collected and their cells built again; without it the cells stay
// and only their content and the cost are redrawn.
void DialogRuneLvUp::UpdateStoneList(bool isRefresh) {
    SceneObject& grid = object("Con_Stone/Grid");
    if (isRefresh) {
        stones_.clear();
        const JsonData entries = stoneEntries();
        const auto& items = UserModel::instance().userItems;
        // Runs backwards, so the last configured stone comes first in the grid.
        for (int k = int(entries.Count()) - 1; k >= 0; --k) {
            const int type = entries[std::size_t(k)]["id"].toInt();
            // Takes one stack for each kind, the last in the player's items.
            const auto held = std::find_if(items.rbegin(), items.rend(),
                                           [type](const auto& stack) { return stack->itemType == type; });
            if (held != items.rend()) {
                // A copy, so later changes to the stack show only after the next refresh.
                stones_.push_back(**held);
            } else {
                // A kind not held is still listed, under its negated type as id, so that it can be
                // told apart from the others and selected.
                stones_.push_back({.id = -type, .uid = UserModel::instance().profile().uid, .itemType = type});
            }
        }
        // Item_Render is the template for the copies below and must survive.
        for (SceneObject* cell : grid.children())
            if (cell->name() != "Item_Render") cell->destroy();
        for (const UserItemVO& stack : stones_) {
            SceneObject& cell = addCopyOf("Con_Stone/Grid/Item_Render");
            cell.setName("stone_" + std::to_string(stack.itemType));
        }
        if (Grid* layout = grid.get<Grid>()) layout->reposition();
    }
    // Cells are paired with stones_ by order. Destroyed cells can still be among the children, so
    // they are skipped, or the new ones would get the wrong stones.
    std::size_t k = 0;
    for (SceneObject* cell : grid.children())
        if (cell->name() != "Item_Render" && !cell->isDoomed() && k < stones_.size()) drawStone(*cell, stones_[k++]);
    const int coins = UserModel::instance().profile().coin, cost = GetRuneEnchantCost();
    label("Con_Rune/label_rune_cost")
        .setText(fmt::format("[{2}]{0}[-]/{1}", CT::FormatMoney(coins), CT::FormatMoney(cost),
                             coins < cost ? "f00000" : "00ff43"));
}

void DialogRuneLvUp::drawStone(SceneObject& cell, const UserItemVO& stack) {
    findNamed(cell, "Select").setActive(stack.id == cur_Select_Stone);
    findNamed(cell, "Label_Num").require<Label>().setText(std::to_string(stack.num));
    Button& bg = findNamed(cell, "bg").require<Button>();
    // Cells are redrawn at each selection, and a second handler would undo the toggle that the
    // first one made.
    bg.onClick.clear();
    bg.onClick.add(bind(this, [this, id = stack.id] { OnStoneClick(id); }));
    const auto row = tables().itemDic.find(stack.itemType);
    // Without a configuration row the cell keeps its count and its tap but gets no icon or effect
    // text.
    if (!row) {
        log::warning("道具配置不存在：ID{}", stack.itemType);
        return;
    }
    findNamed(cell, "Icon_Item").require<ItemRender>().SetInfo(stack.itemType, ItemType::item);
    const JsonData entry = entryFor(stoneEntries(), stack.itemType);
    const std::string tag = stack.id == cur_Select_Stone ? kLit : kDim;
    // Growth shows the stone's range in percent, change shows its list of stars.
    const std::string effect = cur_Select_Type == kGrowth ? tag + lan("UI_runes_57") + entry["min"].toText() + "%~" +
                                                                entry["max"].toText() + "%[-]"
                                                          : tag + lan("UI_runes_58", entry["star"].toText()) + "[-]";
    findNamed(cell, "label_attrib").require<Label>().setText(effect);
}

// Searches the player's real stacks, so the cost is 0 when no stone is chosen or the chosen kind
// is not held.
int DialogRuneLvUp::GetRuneEnchantCost() const {
    for (const auto& stack : UserModel::instance().userItems)
        if (stack->id == cur_Select_Stone)
            return std::atoi(entryFor(stoneEntries(), stack->itemType)["coin"].toText().c_str());
    return 0;
}

void DialogRuneLvUp::OnAttribClick(int index) {
    // A second tap on the same attribute clears the choice.
    cur_Select_Attrib = cur_Select_Attrib == index ? 0 : index;
    UpdateAttrib(false);
}

// Selects a stone, or clears it on a second tap. In change mode the stone must suit the rune
// first; a refusal keeps the former choice.
void DialogRuneLvUp::OnStoneClick(int stackId) {
    if (cur_Select_Type == kChange && runeVO) {
        for (const UserItemVO& stack : stones_) {
            if (stack.id != stackId) continue;
            // One star in the list that reaches the rune's s is enough: "3,4" suits a rune of 4
            // but not one of 5.
            bool fits = false;
            for (const std::string& star : text::split(entryFor(stoneEntries(), stack.itemType)["star"].toText(), ','))
                fits = fits || std::atoi(star.c_str()) >= runeVO->s;
            if (!fits) {
                MessageText::AddMessageText(lan("UI_runes_59"));
                return;
            }
        }
    }
    cur_Select_Stone = cur_Select_Stone == stackId ? 0 : stackId;
    UpdateStoneList(false);
    UpdateAttrib(false);
}

// Tests the conditions in order and shows a message for the first that fails. Passing also means
// that runeVO is set and an attribute chosen, which both click handlers need before they index e.
bool DialogRuneLvUp::canSendEnchant(bool growth) const {
    const auto refuse = [](std::string_view key) {
        MessageText::AddMessageText(lan(key));
        return false;
    };
    if (!runeVO || runeVO->l < kCraftLevel) return refuse("UI_runes_60");
    if (cur_Select_Attrib == 0) return refuse(growth ? "UI_runes_55" : "UI_runes_51");
    if (cur_Select_Stone == 0) return refuse(growth ? "UI_runes_56" : "UI_runes_52");
    // The list also offers kinds that the player does not hold; the count turns those away before
    // the price is compared.
    if (UserModel::instance().GetItemsCountById(cur_Select_Stone) < 1) return refuse("UI_runes_61");
    if (UserModel::instance().profile().coin < GetRuneEnchantCost()) return refuse("UI_runes_54");
    return true;
}

bool DialogRuneLvUp::IsCanEnchant() const {
    return canSendEnchant(true);
}

bool DialogRuneLvUp::IsCanChange() const {
    return canSendEnchant(false);
}

void DialogRuneLvUp::OnClickEnchant() {
    if (!IsCanEnchant()) return;
    // The chosen number is offset by 3 from the list: 3 stands for e[0] and 5 for e[2].
    const int attrid = runeVO->e[std::size_t(cur_Select_Attrib - 3)]["a"].toInt();
    RuneModel::instance().EnchantRune(runeVO->i, attrid, cur_Select_Stone, bind(this, [this] {
                                          // The rune is taken up anew before the rows are drawn,
                                          // as they read from it; the stones follow because the
                                          // stack and the coins have changed.
                                          UpdateRuneVo();
                                          UpdateAttrib(true);
                                          UpdateStoneList(true);
                                      }));
}

// Runs the same course as OnClickEnchant(), but replaces the attribute through a request of its
// own and uses the messages for change mode.
void DialogRuneLvUp::OnClickChange() {
    if (!IsCanChange()) return;
    const int attrid = runeVO->e[std::size_t(cur_Select_Attrib - 3)]["a"].toInt();
    RuneModel::instance().ChangeSecondAttrRune(runeVO->i, attrid, cur_Select_Stone, bind(this, [this] {
                                                   UpdateRuneVo();
                                                   UpdateAttrib(true);
                                                   UpdateStoneList(true);
                                               }));
}

}  // namespace velmora
