/*
 * Fills one rune cell in two ways: as a free rune that can be equipped, or as the detail box of a
 * worn rune that can be taken off. Both paths set the first button, bind the icon and finish in
 * showRune, which fills the name, the attribute text and the level-up button. Equipping and
 * unloading wait for the player's confirmation, and the open RuneView is looked up only when it is
 * needed, because it may have closed in the meantime.
 */
#include "runes/RuneRender.h"

#include "common/items/ItemRender.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "player/RuneModel.h"
#include "player/records/RuneTexts.h"
#include "runes/RuneController.h"
#include "runes/RuneView.h"
#include "screen/dialogs/MessageBox.h"

namespace velmora {
namespace {

/// For stars that the constant has no price for.
constexpr int kDearestUnload = 50000;

std::string withoutTrailingBreaks(std::string text) {
    while (text.ends_with('\n'))
        text.pop_back();
    return text;
}

void ask(const std::string& question, Callback yes) {
    MessageBox::showMessage(question, MessageBox::kOk, std::move(yes), MessageBox::kCancel);
}

}  // namespace

VELMORA_COMPONENT(RuneRender);

void RuneRender::installData(const std::shared_ptr<RuneVO>& item, bool) {
    UpdateRemainList(item);
}

void RuneRender::showRune(const RuneVO& rune) {
    // The handler keeps only the id and looks the rune up on the click, so the level-up opens on
    // the record that the model holds then, and nothing happens if it holds none.
    onClick("btn_b", [id = rune.i] {
        if (const auto held = RuneModel::instance().rune(id)) OnLevelRunes(*held);
    });
    caption("btn_b").setText(lan("UI_runes_3"));
    const auto kind = tables().runesDict.find(rune.t);
    label("label_rune_name").setText(GetRuneBeforeName(rune, kind ? kind->name() : ""));
    label("label_att").setText(withoutTrailingBreaks(RunesAttToStr(&rune, runeLine::kAll)));
}

void RuneRender::UpdateRemainList(const std::shared_ptr<RuneVO>& rune) {
    RuneView* panel = RuneView::instance();
    // p counts from 1 and equiped_runes from 0, so a rune with p 3 is checked against index 2.
    // Without a panel the button offers a plain equip.
    const bool isReplacing = panel && [&] {
        const int slot = rune->p - 1;
        return slot >= 0 && slot < std::ssize(panel->equiped_runes) && panel->equiped_runes[std::size_t(slot)];
    }();
    caption("btn_a").setText(lan(isReplacing ? "UI_runes_2" : "UI_runes_1"));
    onClick("btn_a", [question = lan(isReplacing ? "UI_runes_32" : "UI_runes_31"), id = rune->i] {
        ask(question, [id] {
            if (RuneView* shown = RuneView::instance()) shown->OnEquipRunes(std::to_string(id));
        });
    });
    component<ItemRender>("icon").initWithVO(rune);
    showRune(*rune);
}

void RuneRender::InitRuneDetailShow(const std::shared_ptr<RuneVO>& vO) {
    caption("btn_a").setText(lan("UI_runes_0"));
    onClick("btn_a", [worn = vO] {
        ask(lan("UI_runes_30", GetRuneUnloadCost(*worn)), [worn] {
            RuneModel& model = RuneModel::instance();
            model.equip_rune_id = worn->i;
            model.UnloadRunes(model._hero_Type, worn->p - 1, worn->i, [] {
                if (RuneView* shown = RuneView::instance()) {
                    shown->SetRuneDetailShow(false);
                    shown->RefreshRunePanel();
                }
            });
        });
    });
    component<ItemRender>("icon").initWithVO(vO);
    showRune(*vO);
}

int RuneRender::GetRuneUnloadCost(const RuneVO& vo) {
    const auto cost = tables().baseDic.find("runesUnloadCost");
    if (!cost) return 0;
    const auto prices = text::split(cost->value(), ',');
    // With the prices "100,200,300" a rune of 2 stars costs prices[1], 200. One of 0 stars is
    // priced as 1 star, 100, and one of 4 stars runs past the list and costs kDearestUnload.
    const int stars = std::max(vo.s, 1);
    if (std::ssize(prices) < stars) return kDearestUnload;
    return parseInt(prices[std::size_t(stars - 1)]);
}

void RuneRender::OnLevelRunes(const RuneVO& rvo) {
    RuneModel::instance()._cur_Rune_Id = rvo.i;
    RuneController::instance().ShowRuneLvUp();
}

}  // namespace velmora
