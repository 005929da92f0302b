/*
 * Lists the spare runes and turns the selected one, or a marked batch, into dust. A tap on a cell
 * selects its rune and, in batch mode, also flips its mark. Each relisting goes through ShowRune,
 * which rebuilds the marks from the star filters and drops the selection. Both split buttons lead
 * to OnSplit, which takes its runes by is_batch, has the player confirm the yield and passes the
 * ids to RuneModel.
 */
#include "bag/BagRuneTab.h"

#include "bag/BagContents.h"
#include "bag/BagHooks.h"
#include "bag/BagListRender.h"
#include "common/items/ItemRender.h"
#include "common/tooltips/TooltipsRune.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "player/RuneModel.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"
#include "screen/list/UIList.h"

namespace velmora {
namespace {

// Runes of more stars than this have no filter, so only a tap can mark them.
constexpr int kFilteredStars = 4;

// The buttons count from 0: runes of 1 star belong to btn_filter_0, those of 4 to btn_filter_3.
std::string filterName(int stars) {
    return fmt::format("btn_filter_{}", stars - 1);
}

}  // namespace

void BagRuneTab::InitRune() {
    list().onSelect(this, &BagRuneTab::OnRenderSelected);
    for (int stars = 1; stars <= kFilteredStars; ++stars) {
        // A flipped filter relists at once, so marks that were set or removed by hand give way to
        // what the filters select.
        onClick(filterName(stars), [this, stars] {
            filterTick(stars)->setActive(!filterTick(stars)->isActiveSelf());
            ShowRune();
        });
    }
    onClick("btn_split", &BagRuneTab::OnSplit);
    onClick("btn_batch_split", &BagRuneTab::OnSplit);
    onClick("btn_batch", [this] { setBatchMode(!is_batch); });
    setBatchMode(false);
}

UIList& BagRuneTab::list() const {
    return component<UIList>("ScrollView_runes");
}

SceneObject* BagRuneTab::filterTick(int stars) const {
    return object().find(filterName(stars) + "/bg");
}

void BagRuneTab::setBatchMode(bool on) {
    is_batch = on;
    show("batch_controls", on);
    show("Sprite_back", on);
    show("btn_batch/Label", !on);
    show("btn_split", !on);
    // The ticks must be off before ShowRune reads them, so that batch mode is entered and left
    // with nothing marked.
    for (int stars = 1; stars <= kFilteredStars; ++stars)
        filterTick(stars)->setActive(false);
    ShowRune();
}

void BagRuneTab::ShowRune() {
    GoodsList runes = bagContents::spareRunes();
    ready_split.clear();
    for (const Goods& entry : runes) {
        const auto rune = entry.as<RuneVO>();
        if (const SceneObject* tick = filterTick(rune->s); tick && tick->isActiveSelf()) ready_split.push_back(rune);
    }
    // Asked before the runes are moved into the list.
    show("label_none", runes.empty());
    list().show(std::move(runes));
    SelectOneRune(nullptr);
}

void BagRuneTab::OnRenderSelected(BagListRender& cell) {
    const auto rune = cell.item().as<RuneVO>();
    // std::erase returns how many it removed: 0 means that the rune was not marked yet and joins
    // at the end, 1 that this tap took its mark away.
    if (is_batch && std::erase(ready_split, rune) == 0) ready_split.push_back(rune);
    SelectOneRune(rune);
}

void BagRuneTab::SelectOneRune(std::shared_ptr<RuneVO> rune) {
    _select_one = rune;
    show("rune_select_info", rune != nullptr);
    show("label_select", rune == nullptr);
    // Comes before the return for null, so that the cells are also redrawn when the selection is
    // dropped.
    list().refresh();
    if (!rune) return;
    component<ItemRender>("rune_icon").initWithVO(rune);
    label("label_rune_name").setText(rune->fullName());
    label("label_rune_att").setText(TooltipsRune::attributeText(*rune));
}

void BagRuneTab::OnSplit() {
    // An empty batch passes this check and gets the message below instead.
    if (!BagHooks::areRunesOpen() || (!is_batch && !_select_one)) return;
    std::vector<std::string> ids;
    int dust = 0;
    for (const auto& rune : is_batch ? ready_split : RuneList{_select_one}) {
        ids.push_back(std::to_string(rune->i));
        dust += bagContents::dustValue(*rune);
    }
    if (ids.empty()) {
        MessageBox::showMessage(lan("UI_bag_rune_1"));
        return;
    }
    const std::string yield = lan("UI_runes_20", tables().itemDic.at(RuneModel::ITEM_DUST_ID)->name(), dust);
    // The ids are captured by value, so what is confirmed is what the message counted, even if the
    // marks change meanwhile.
    MessageBox::showMessage(lan("UI_runes_14") + "\n\n" + yield, MessageBox::kOk,
                            bind(this, [this, ids] { turnToDust(text::join(ids, ",")); }), MessageBox::kCancel);
}

void BagRuneTab::turnToDust(const std::string& ids) {
    RuneModel::instance().Decompress(ids, bind(this, [this] {
                                         MessageText::AddMessageText(lan("UI_delete_success"));
                                         ShowRune();
                                     }));
}

}  // namespace velmora
