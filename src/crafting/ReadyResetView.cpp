/*
 * Re-rolls one attribute list of a piece and lets the player keep the result or leave it. The held
 * piece is _source_vo and _reset_vo is a working copy: reset sends the request, rolled puts the
 * answer into the copy, save sends that list, and saved moves it into the held piece. baseOrRandom
 * picks the list, with -1 for no choice yet. Locks in lock_dict exempt random lines and raise the
 * price, so the code that changes them redraws the cost.
 */
#include "crafting/ReadyResetView.h"

#include <fmt/format.h>

#include <cctype>

#include "crafting/ResetEquipController.h"
#include "crafting/ResetEquipModel.h"
#include "crafting/TraitChoice.h"
#include "equipment/EquipStrengthenController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "platform/base/Format.h"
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

namespace velmora {
namespace {

// Row of the item table whose name is shown when the payment is in diamonds.
constexpr int kDiamondsRow = 5;
const char* const kRandomColour = "8484ff";

std::string rowText(const NoZero& line, const std::string& colour) {
    return colour.empty() ? fmt::format("{} : {}", line.key, line.value())
                          : fmt::format("[{}]{} : {}[-]", colour, line.key, line.value());
}

std::string itemName(int id) {
    const Row<config_item> row = tables().itemDic.find(id);
    return row ? row->name() : "";
}

int held(int id) {
    return UserModel::instance().GetItemsCount(id);
}

}  // namespace

VELMORA_COMPONENT(ReadyResetView);

// The shortest text that passes both tests is "[pic=]", six characters long, so the length cannot
// go below zero. "[pic=gold]" has ten characters and yields the four from position 5, "gold".
std::string pictureOfTag(const std::string& tag) {
    if (!tag.starts_with("[pic=") || !tag.ends_with("]")) return "";
    return tag.substr(5, tag.size() - 6);
}

std::string attributeNameOf(int attributeRow) {
    const auto row = tables().equipAttDict.find(attributeRow);
    return row ? row->name : "";
}

// May run again for another piece: lock_dict and itemOrMoney are carried over, and the toggles and
// cost are drawn from them.
void ReadyResetView::Init(std::shared_ptr<UserEquipVO> uevo, int bOrR, int quality) {
    UI_equip_reset_1 = lan("UI_equip_reset_1");
    equipQuality = quality;
    baseOrRandom = bOrR;
    // The constant is a comma-separated list with the item 48 price first and the diamond price
    // second. A missing entry becomes 0, so "3" would mean three items or no diamonds.
    const std::vector<std::string> costs = text::split(tables().constant("equipRestAttBaseCost"), ',');
    for (std::size_t i = 0; i < equipRestAttBaseCost.size(); ++i)
        equipRestAttBaseCost[i] = i < costs.size() ? parseInt(costs[i]) : 0;
    _source_vo = std::move(uevo);
    // Rolls are written to this copy, so leaving the page without saving keeps the held piece as
    // it was.
    _reset_vo = _source_vo->copy();
    isWeapon = _source_vo->config()->type == 7;
    // Must follow the assignment of _source_vo and precede RenderList, which draws the lock icons
    // and the cost from lock_dict.
    keepFittingLocks();
    hide("Select");
    label("Label_title").setText(lan("UI_reset_selectItem"));
    label("Label_currentInfo").setText("[FFC800]" + lan("UI_equip_reset_3"));
    label("Label_resetInfo").setText("[FFC800]" + lan("UI_equip_reset_4"));
    RenderList(_source_vo, true);
    hide("Grid_b");
    onClick("btn_close", &ReadyResetView::closePage);
    // On a piece's own screen the page is one of its tabs, left by the other tabs or the screen's way back; closing
    // it there would leave its tab empty.
    show("btn_close", !EquipStrengthenController::instance().isShown());
    label("btn_reset2/label_btn").setText(lan("UI_strength_reset"));
    onClick("btn_reset2", &ReadyResetView::reset);
    label("btn_saveReset/label_btn").setText(lan("UI_equip_reset_6"));
    onClick("btn_saveReset", &ReadyResetView::save);
    // Nothing has been rolled yet, so there is nothing to save; rolled enables the button and
    // saved disables it again.
    button("btn_saveReset").setInteractable(false);
    sprite("btn_saveReset").setSprite("anniou04");
    onClick("btn_select", &ReadyResetView::OnOpenSelect);
    for (const bool items : {true, false}) {
        // The flag is captured by value, so each button keeps its own payment kind after the loop
        // has ended.
        onClick(items ? "btn_item" : "btn_money", [this, items] {
            itemOrMoney = items;
            show("btn_item/Sprite_mark", items);
            show("btn_money/Sprite_mark", !items);
            ShowConsume();
        });
    }
    show("btn_item/Sprite_mark", itemOrMoney);
    show("btn_money/Sprite_mark", !itemOrMoney);
    // A weapon has no choice of list, and reset and save force kRandom for it.
    show("btn_select", !isWeapon);
    ShowConsume();
}

void ReadyResetView::keepFittingLocks() {
    // A lock that the piece has no line for would raise the cost and could never be opened.
    std::map<std::string, double> kept;
    // With locks on two lines and a new piece that has just one of them, one lock remains and the
    // price falls from three times the base to twice.
    for (const NoZero& line : _source_vo->getRandomAtts())
        if (const auto found = lock_dict.find(line.fileName); found != lock_dict.end()) kept.insert(*found);
    lock_dict = std::move(kept);
}

// With baseOrRandom at -1 both lists share the six rows, base lines first: four base and three
// random lines leave the last random line out. Random lines can be locked on the left, where the
// held piece is shown, but not on the right.
void ReadyResetView::RenderList(const std::shared_ptr<UserEquipVO>& piece, bool isLeft) {
    const std::string grid = isLeft ? "Grid_a" : "Grid_b";
    if (!piece) {
        hide(grid);
        return;
    }
    show(grid);
    int row = 0;
    if (baseOrRandom == ResetEquipModel::kBase || baseOrRandom == -1)
        for (const NoZero& line : piece->getBaseAtts())
            if (row < kRows) SetRender(grid, row++, &line, false, "");
    if (baseOrRandom == ResetEquipModel::kRandom || baseOrRandom == -1) {
        for (NoZero line : piece->getRandomAtts()) {
            if (row >= kRows) break;
            line.color = kRandomColour;
            SetRender(grid, row++, &line, isLeft, pictureOfTag(UserEquipVO::GetRandomScore(line, *piece)));
        }
    }
    // Hides the rows that this list does not reach, as they may still show an earlier one.
    for (; row < kRows; ++row)
        SetRender(grid, row, nullptr, false, "");
    ShowConsume();
}

// A null line hides the row. The lock icon is set from lock_dict on each draw, so locks survive a
// redraw of the list.
void ReadyResetView::SetRender(std::string_view grid, int row, const NoZero* line, bool isCanLock,
                               const std::string& score) {
    SceneObject& cell = object(fmt::format("{}/row{}", grid, row));
    if (!line) {
        cell.setActive(false);
        return;
    }
    findNamed(cell, "Label_currentInfoDes").require<Label>().setText(rowText(*line, line->color));
    SceneObject& lock = findNamed(cell, "sprite_lock");
    lock.setActive(isCanLock);
    SceneObject& mark = findNamed(cell, "sprite_score");
    mark.setActive(!score.empty());
    if (!score.empty()) mark.require<Sprite>().setSprite(score);
    Button& tap = findNamed(cell, "Label_currentInfoDes").getOrAdd<Button>();
    // Rows are drawn many times with the same button. Without the clear, handlers would pile up,
    // and two of them would lock and unlock the line in a single tap.
    tap.onClick.clear();
    // The handler outlives this call, so it keeps its own copies of the line and the grid name;
    // the pointer leads to the caller's loop variable.
    if (grid == "Grid_a" && isCanLock)
        tap.onClick.add(
            bind(this, [this, kept = *line, grid = std::string(grid), row] { toggleLock(kept, grid, row); }));
    lock.require<Sprite>().setSprite(lock_dict.contains(line->fileName) ? "suo02" : "suo01");
    cell.setActive(true);
}

void ReadyResetView::toggleLock(const NoZero& line, std::string_view grid, int row) {
    Sprite& lock = findNamed(object(fmt::format("{}/row{}", grid, row)), "sprite_lock").require<Sprite>();
    // The erase doubles as the test: it returns 0 when the line was not locked, and the other
    // branch then adds the lock.
    if (lock_dict.erase(line.fileName) > 0) {
        lock.setSprite("suo01");
    } else {
        lock_dict[line.fileName] = line.num_value;
        lock.setSprite("suo02");
    }
    ShowConsume();
}

// Each lock adds the base price once more: a base of 3 with two locks costs 3 * (2 + 1) = 9.
int ReadyResetView::cost() const {
    return equipRestAttBaseCost[itemOrMoney ? 0 : 1] * (lockCount() + 1);
}

// Shows the price before the slash and the amount held after it, for the payment kind now
// selected. Call it after a change of locks, payment or holdings.
void ReadyResetView::ShowConsume() {
    const std::string have = itemOrMoney ? std::to_string(held(ResetEquipModel::ITEM_ID_48))
                                         : std::to_string(UserModel::instance().profile().rmb);
    const std::string name = itemName(itemOrMoney ? ResetEquipModel::ITEM_ID_48 : kDiamondsRow);
    // The words run on into the material's name, with a space where the language needs one.
    const std::string words = lan("UI_consume");
    // The cast matters because isalpha is undefined for negative values, which the bytes of
    // non-ASCII text have where char is signed. An ASCII letter at the end, as in "Cost", gets a
    // space after it.
    const bool spaced = !words.empty() && std::isalpha(static_cast<unsigned char>(words.back()));
    label("Label_consume").setText(fmt::format("{}{}{} : {}/{}", words, spaced ? " " : "", name, cost(), have));
}

// Rebuilds lock_jd from the held piece's stored entries and passes the locked ones on unchanged.
// Locks are keyed by a line's fileName while entries carry an id, so the id is turned into a name
// first; the two names must agree for a lock to be sent.
std::string ReadyResetView::lockAtts() {
    lock_jd = JsonData::array();
    // An empty text is not parsed but taken as a list without entries.
    const JsonData held =
        _source_vo->randomAtt.empty() ? JsonData::array() : JsonMapper::ToObject(_source_vo->randomAtt);
    for (const JsonData& entry : held.elements())
        if (lock_dict.contains(attributeNameOf(entry["id"].toInt()))) lock_jd.Add(entry);
    return lock_jd.ToJson();
}

// Checks run from choice to locks to price, and each failed one ends with a message and no
// request. The answer goes to rolled.
void ReadyResetView::reset() {
    if (baseOrRandom == -1) return MessageText::AddMessageText(lan("UI_equip_reset_10"));
    if (isWeapon) baseOrRandom = ResetEquipModel::kRandom;
    const int lines = int(baseOrRandom == ResetEquipModel::kBase ? _source_vo->getBaseAtts().size()
                                                                 : _source_vo->getRandomAtts().size());
    // At least one line must be free to change: with three random lines, two locks pass and three
    // are refused. A piece with no random lines may still roll them, but an empty base list is
    // refused.
    if ((baseOrRandom == ResetEquipModel::kBase || lines > 0) && lockCount() >= lines) {
        MessageBox::showMessage(lan("UI_equip_reset_22"), MessageBox::kClose);
        return;
    }
    const std::string locked = lockAtts();
    const bool affordable =
        itemOrMoney ? held(ResetEquipModel::ITEM_ID_48) >= cost() : UserModel::instance().profile().rmb >= cost();
    if (!affordable) return MessageText::AddMessageText(lan("UI_not_enough_mats"));
    ResetEquipModel::instance().ResetEquipAtt(_source_vo->id,
                                              itemOrMoney ? ResetEquipModel::kPayItems : ResetEquipModel::kPayDiamonds,
                                              locked, baseOrRandom, bind(this, &ReadyResetView::rolled));
}

// Replaces the chosen list in the working copy, so a second roll overwrites an unsaved first one.
// The turn button is disabled here while a result is waiting, and saved or closePage enables it
// again.
void ReadyResetView::rolled(const JsonData& data) {
    EquipStrengthenController::instance().DisableTurnBtn();
    (baseOrRandom == ResetEquipModel::kBase ? _reset_vo->baseAtt : _reset_vo->randomAtt) = data.ToJson();
    RenderList(_reset_vo, false);
    ResetEquipController::instance().UpdateResetItem();
    MessageText::AddMessageText(lan("UI_equip_reset_11"));
    button("btn_saveReset").setInteractable(true);
    sprite("btn_saveReset").setSprite("anniou03");
    ShowConsume();
}

// Sends the rolled list from the working copy. The held piece changes in saved, once the answer
// has come.
void ReadyResetView::save() {
    if (baseOrRandom == -1) return MessageText::AddMessageText(lan("UI_equip_reset_10"));
    if (isWeapon) baseOrRandom = ResetEquipModel::kRandom;
    const bool base = baseOrRandom == ResetEquipModel::kBase;
    ResetEquipModel::instance().SaveEquipAtt(_source_vo->id, baseOrRandom,
                                             base ? _reset_vo->baseAtt : _reset_vo->randomAtt,
                                             bind(this, &ReadyResetView::saved));
}

void ReadyResetView::saved() {
    EquipStrengthenController::instance().EnableTurnBtn();
    // The held piece is the store's own record, which every screen shares.
    if (baseOrRandom == ResetEquipModel::kBase)
        _source_vo->baseAtt = _reset_vo->baseAtt;
    else
        _source_vo->randomAtt = _reset_vo->randomAtt;
    // Drawn after the copy above, so the left side shows the new lines. The right grid is then
    // hidden, as its result is no longer pending.
    RenderList(_source_vo, true);
    hide("Grid_b");
    ResetEquipController::instance().UpdateResetItem();
    ResetEquipController::instance().UpdateDes();
    MessageText::AddMessageText(lan("UI_change_success"));
    button("btn_saveReset").setInteractable(false);
    sprite("btn_saveReset").setSprite("anniou04");
    // The list was drawn with the old locks, so after the clear the six icons are reset by hand.
    // ShowConsume follows at the end and brings the price back to that of no locks.
    lock_dict.clear();
    for (int row = 0; row < kRows; ++row)
        findNamed(object(fmt::format("Grid_a/row{}", row)), "sprite_lock").require<Sprite>().setSprite("suo01");
    // The arrow is optional in the layout, so its presence is tested first.
    if (has("Sprite_jiantou")) hide("Sprite_jiantou");
    ShowConsume();
}

void ReadyResetView::closePage() {
    ResetEquipController::instance().RefreshView(_source_vo->config()->type);
    // A roll that was never saved has left the turn button disabled, so closing must enable it
    // too.
    EquipStrengthenController::instance().EnableTurnBtn();
    ResetEquipController::instance().HideReadyResetView();
}

// The toggles are brought in line with baseOrRandom, and -1 counts as random here because it is
// not kBase. A toggle that already has the right value is not set again.
void ReadyResetView::OnOpenSelect() {
    auto [base, random] = openTraitChoice(
        *this, "UI_equip_reset_7", "UI_equip_reset_8", "UI_equip_reset_9", [this] { OnHideSelect(); },
        [this](bool baseTraits) {
            baseOrRandom = baseTraits ? ResetEquipModel::kBase : ResetEquipModel::kRandom;
            showCount(baseTraits);
        });
    if (isWeapon) {
        random.setValue(true);
        hide("tog_base");
        showCount(false);
    } else {
        show("tog_base");
        if (baseOrRandom == ResetEquipModel::kBase && !base.value()) base.setValue(true);
        if (baseOrRandom != ResetEquipModel::kBase && !random.value()) random.setValue(true);
        showCount(base.value());
    }
}

// Names the first usable material that is held. The base list takes item 49, or 56 when no 49 but
// some 56 is held.
void ReadyResetView::showCount(bool base) {
    int material = ResetEquipModel::ITEM_ID_49;
    if (base) {
        if (held(ResetEquipModel::ITEM_ID_49) == 0 && held(ResetEquipModel::ITEM_ID_56) > 0)
            material = ResetEquipModel::ITEM_ID_56;
    } else {
        material = isWeapon ? ResetEquipModel::ITEM_ID_48 : ResetEquipModel::ITEM_ID_50;
        // Order of preference for the random list: a weapon tries 48, 50 and 56, other pieces 50
        // and 56, with 0 marking a slot to skip. With no 50 and four of 56, the text shows 56 and
        // the count 4. If none is held, the default set above stays, with a count of 0.
        for (const int candidate :
             {isWeapon ? ResetEquipModel::ITEM_ID_48 : 0, ResetEquipModel::ITEM_ID_50, ResetEquipModel::ITEM_ID_56}) {
            if (candidate != 0 && held(candidate) > 0) {
                material = candidate;
                break;
            }
        }
    }
    label("Select/Label_count").setText(formatText(UI_equip_reset_1, 1, held(material), itemName(material)));
}

// The list may have changed, so the locks are dropped before RenderList draws the icons and the
// price. Both grids are then shown with the chosen list, the right one from the working copy.
void ReadyResetView::OnHideSelect() {
    hide("Select");
    label("Label_currentInfo")
        .setText(baseOrRandom == ResetEquipModel::kBase ? lan("UI_tips_1")
                                                        : text::replaceAll(lan("UI_tips_2"), "cd763c", "FFC800"));
    lock_dict.clear();
    RenderList(_source_vo, true);
    RenderList(_reset_vo, false);
}

}  // namespace velmora
