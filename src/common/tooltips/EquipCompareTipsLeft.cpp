/*
 * Shows two equipment tips built from one template, the left one at x 70 and the other at x 400.
 * Showing a tip closes the last one of its own class, keeps the new one in the static _go, and
 * lets setUp fill the text and hide the buttons. Buttons are then shown as needed, and layOut
 * comes last because it measures the text and counts the visible buttons. A tap on the background,
 * the shade or a button closes both tips.
 */
#include "common/tooltips/EquipCompareTipsLeft.h"

#include "common/CommonHooks.h"
#include "foundation/text/Lan.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/Grid.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

/// The left tip stands beside the equipment on the left of the screen, the right one further right.
constexpr float kLeftX = 70, kRightX = 400;
constexpr float kMarginX = 18, kMarginTop = 14, kMarginBottom = 16, kButtonRoom = 70, kButtonWidth = 180;

// The second call matters even when only the left tip is open: it also sends 0 to
// equipButtonHeight, which the left HideTips does not do.
void hideBoth() {
    EquipCompareTipsLeft::HideTips();
    EquipCompareTips::HideTips();
}

}  // namespace

// Only stores placeX; layOut applies it. Both buttons end up hidden, so a caller must show its
// buttons after this call.
void EquipTip::setUp(std::string str, int fontSiz, float placeX) {
    placeX_ = placeX;
    Label& text = label("label_tips");
    text.fontSize = fontSiz;
    text.setText(std::move(str));
    hide("btn_normal");
    hide("btn_strengthen");
}

// Heights count from the tip's origin, up to top and down to bottom. With a button, bottom is -70
// and room is 604 - 14 - 70 = 520. A text 300 high gives top 314 and a background 384 high,
// centred at y 122; the tip itself moves to y -122, so the two cancel out and the background is
// centred vertically.
void EquipTip::layOut(bool withButton) {
    Label& text = label("label_tips");
    const Vec2 size = text.size();
    const float bottom = -(withButton ? kButtonRoom : kMarginBottom);
    const float room = kMaxHeight - kMarginTop + bottom;
    const bool scrolls = size.y > room;
    const float top = (scrolls ? room : size.y) + kMarginTop;
    if (scrolls) {
        // The text moves into the window, top first, and scrolls there.
        SceneObject& window = object("Scroll View");
        // The window's centre lies half of room above the origin, so the window covers 0 to room,
        // where an unscrolled text would stand.
        window.setLocalPosition({0, room / 2, 0});
        Panel& panel = window.require<Panel>();
        panel.clipSize = {size.x + 8, room};
        text.object().setParent(&window);
        text.object().setLocalPosition({0, room / 2 - size.y, 0});
        window.setActive(false);
        window.setActive(true);
        window.require<ScrollView>().resetPosition();
    }
    // Counts the buttons' own active flags, so show must have run already. Two buttons need 2 *
    // 180 + 18 = 378, which wins over a narrower text.
    const float buttons = float(object("btn_strengthen").isActiveSelf()) + float(object("btn_normal").isActiveSelf());
    Sprite& background = sprite("Background");
    background.setSize({std::max(size.x + 2 * kMarginX, buttons * kButtonWidth + kMarginX), top - bottom});
    background.object().setLocalPosition({0, (top + bottom) / 2, 0});
    object().setLocalPosition({placeX_, -(top + bottom) / 2, 0});
}

// The action is emptied before it runs, so a call made from inside it finds nothing to run. The
// local copy keeps the callback alive even if the tip goes away meanwhile.
void EquipTip::runOnce(Callback& action) {
    if (const Callback once = std::exchange(action, {})) once();
}

void EquipCompareTipsLeft::ShowTips(const SceneObject& /*target*/, std::string str, Callback changeFun, int fontSiz,
                                    int /*spacingY*/) {
    open(std::move(str), std::move(changeFun), fontSiz).layOut(false);
}

void EquipCompareTipsLeft::ShowTips_Hero(const SceneObject& /*target*/, std::string str, Callback strengthenFun,
                                         Callback replaceFun2, int fontSiz, int /*spacingY*/) {
    // Read before the callbacks are moved away, since a moved-from callback no longer tells
    // whether it was given.
    const bool canStrengthen = bool(strengthenFun), canReplace = bool(replaceFun2);
    EquipCompareTipsLeft& tip = open(std::move(str), std::move(strengthenFun), fontSiz);
    tip._replaceFun = std::move(replaceFun2);
    tip.show("btn_strengthen", canStrengthen);
    tip.onClick("btn_strengthen", &EquipCompareTipsLeft::OnStrengthen);
    tip.show("btn_normal", canReplace);
    tip.caption("btn_normal").setText(lan("UI_role_mercenary_replace"));
    tip.onClick("btn_normal", &EquipCompareTipsLeft::OnReplace);
    tip.grid("buttons").reposition();
    tip.layOut(canStrengthen || canReplace);
}

void EquipCompareTipsLeft::HideTips() {
    closeScreen(_go);
}

bool EquipCompareTipsLeft::isShown() {
    return isOpen(_go);
}

EquipCompareTipsLeft& EquipCompareTipsLeft::open(std::string str, Callback changeFun, int fontSiz) {
    // Must come before _go is overwritten, or the earlier tip could no longer be reached to close
    // it.
    HideTips();
    EquipCompareTipsLeft& tip = openScreen<EquipCompareTipsLeft>(kTemplate);
    _go = tip;
    tip._changeFun = std::move(changeFun);
    tip.setUp(std::move(str), fontSiz, kLeftX);
    tip.onClick("Background", hideBoth);
    tip.onClick("shade", hideBoth);
    return tip;
}

// Reports on every late update while the button is active, so the hook follows the button when
// layOut or a parent moves it.
void EquipCompareTipsLeft::onLateUpdate() {
    if (!TooltipHooks::equipButtonHeight || !object("btn_normal").isActive()) return;
    TooltipHooks::equipButtonHeight(int(object("btn_normal").worldPosition().y));
}

void EquipCompareTipsLeft::OnStrengthen() {
    runOnce(_changeFun);
    hideBoth();
}

void EquipCompareTipsLeft::OnReplace() {
    runOnce(_replaceFun);
    hideBoth();
}

void EquipCompareTips::ShowTips(const SceneObject& /*target*/, std::string str, Callback changeFun, int fontSiz,
                                int /*spacingY*/) {
    HideTips();
    EquipCompareTips& tip = openScreen<EquipCompareTips>(kTemplate);
    _go = tip;
    tip.setUp(std::move(str), fontSiz, kRightX);
    const bool canChange = bool(changeFun);
    tip._changeFun = std::move(changeFun);
    tip.show("btn_normal", canChange);
    tip.caption("btn_normal").setText(lan("UI_strength_equip_v"));
    tip.onClick("btn_normal", &EquipCompareTips::OnChange);
    tip.grid("buttons").reposition();
    const auto rightFirst = [] {
        HideTips();
        EquipCompareTipsLeft::HideTips();
    };
    tip.onClick("Background", rightFirst);
    tip.onClick("shade", rightFirst);
    tip.layOut(canChange);
}

void EquipCompareTips::HideTips() {
    closeScreen(_go);
    // Sent even when no right-hand tip was open, so closing always clears the last height reported
    // by the left tip.
    if (TooltipHooks::equipButtonHeight) TooltipHooks::equipButtonHeight(0);
}

bool EquipCompareTips::isShown() {
    return isOpen(_go);
}

void EquipCompareTips::OnChange() {
    runOnce(_changeFun);
    HideTips();
    EquipCompareTipsLeft::HideTips();
}

}  // namespace velmora
