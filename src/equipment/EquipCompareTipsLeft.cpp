/*
 * Shows a text tip, with or without action buttons, and keeps the open one in `_go`. Both ways of
 * showing it go through `open`, which closes the previous tip before it fills a new one. Buttons
 * are added afterwards by `offer`, and a tap on one closes the tip and then runs its action.
 */
#include "equipment/EquipCompareTipsLeft.h"

#include "equipment/EquipStrengthenController.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/Grid.h"
#include "screen/Screens.h"

namespace velmora {

void EquipCompareTipsLeft::ShowTips(std::string str, int fontSiz) {
    open(std::move(str), fontSiz);
}

void EquipCompareTipsLeft::ShowTips_Hero(std::string str, Callback strengthenFun, Callback replaceFun2, int fontSiz) {
    EquipCompareTipsLeft& tip = open(std::move(str), fontSiz);
    tip.offer("btn_strengthen", std::move(strengthenFun));
    tip.offer("btn_normal", std::move(replaceFun2));
    // Repositioned last, because `offer` has just decided which of the two buttons show.
    tip.grid("buttons").reposition();
}

EquipCompareTipsLeft& EquipCompareTipsLeft::open(std::string str, int fontSiz) {
    HideTips();
    EquipCompareTipsLeft& tip = openScreen<EquipCompareTipsLeft>("Tooltips/TooltipsEquip");
    _go = tip;
    tip.object("frame").setLocalPosition({70, 0, 0});
    Label& text = tip.label("label_tips");
    text.fontSize = fontSiz;
    text.setText(std::move(str));
    tip.scrollView("Scroll View").resetPosition();
    tip.onClick("Background", HideTips);
    return tip;
}

void EquipCompareTipsLeft::offer(std::string_view name, Callback action) {
    show(name, bool(action));
    if (!action) return;
    // Once: the tip goes with the first tap.
    onClick(name, [action = std::move(action)] {
        // The tip closes before the action runs, so a tip that the action opens isn't closed by
        // this call.
        HideTips();
        action();
    });
}

void EquipCompareTipsLeft::HideTips() {
    if (isOpen(_go)) _go->close();
    _go = {};
}

bool EquipCompareTipsLeft::isShown() {
    return isOpen(_go);
}

Callback EquipCompareTipsLeft::strengthen(std::shared_ptr<UserEquipVO> piece, int page, bool worn) {
    return
        [piece = std::move(piece), page, worn] { EquipStrengthenController::instance().ShowView(piece, page, worn); };
}

}  // namespace velmora
