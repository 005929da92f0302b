#include "common/tooltips/EquipCompareTipsLeft.h"

#include "foundation/text/Lan.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/layout/Grid.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

/// Beside the equipment on the left of the screen.
constexpr float kPlaceX = 70;
constexpr float kMarginX = 18, kMarginTop = 14, kMarginBottom = 16, kButtonRoom = 70, kButtonWidth = 180;

}  // namespace

void EquipCompareTipsLeft::ShowTips(const SceneObject& /*target*/, std::string str, Callback changeFun, int fontSiz,
                                    int /*spacingY*/) {
    EquipCompareTipsLeft& tip = open(std::move(str), std::move(changeFun), fontSiz);
    tip.hide("btn_normal");
    tip.hide("btn_strengthen");
    tip.layOut(false);
}

void EquipCompareTipsLeft::ShowTips_Hero(const SceneObject& /*target*/, std::string str, Callback strengthenFun,
                                         Callback replaceFun2, int fontSiz, int /*spacingY*/) {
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
    if (isOpen(_go)) std::exchange(_go, {})->close();
}

bool EquipCompareTipsLeft::isShown() {
    return isOpen(_go);
}

EquipCompareTipsLeft& EquipCompareTipsLeft::open(std::string str, Callback changeFun, int fontSiz) {
    HideTips();
    EquipCompareTipsLeft& tip = openScreen<EquipCompareTipsLeft>(kTemplate);
    _go = tip;
    tip._changeFun = std::move(changeFun);
    Label& text = tip.label("label_tips");
    text.fontSize = fontSiz;
    text.setText(std::move(str));
    tip.onClick("Background", HideTips);
    tip.onClick("shade", HideTips);
    return tip;
}

void EquipCompareTipsLeft::layOut(bool withButton) {
    const Vec2 text = label("label_tips").size();
    const float top = text.y + kMarginTop, bottom = -(withButton ? kButtonRoom : kMarginBottom);
    const float buttons = float(has("btn_strengthen") && object("btn_strengthen").isActiveSelf()) +
                          float(object("btn_normal").isActiveSelf());
    Sprite& background = sprite("Background");
    background.setSize({std::max(text.x + 2 * kMarginX, buttons * kButtonWidth + kMarginX), top - bottom});
    background.object().setLocalPosition({0, (top + bottom) / 2, 0});
    object().setLocalPosition({kPlaceX, -(top + bottom) / 2, 0});
}

void EquipCompareTipsLeft::OnStrengthen() {
    if (const Callback strengthen = std::exchange(_changeFun, {})) strengthen();
    HideTips();
}

void EquipCompareTipsLeft::OnReplace() {
    // Only once, however often the button is tapped before the tip has gone.
    if (const Callback replace = std::exchange(_replaceFun, {})) replace();
    HideTips();
}

}  // namespace velmora
