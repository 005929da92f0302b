/*
 * Shows one text tooltip at a time and builds the equipment text for it. Both show methods go
 * through open, which closes the previous tooltip, puts the new one on its target and fills the
 * label. Only then does place shift it, because the shift may depend on the size of the finished
 * text. From then on onUpdate keeps it on the screen, unless it is fixed, and lets the base class
 * close it on input.
 */
#include "common/tooltips/Tooltips.h"

#include "common/tooltips/TooltipsRune.h"
#include "foundation/text/Lan.h"
#include "platform/script/ScriptClass.h"
#include "platform/widgets/Label.h"
#include "player/records/UserRoleVO.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr float kScreenLeft = -568;
/// A text that is taller gets twice the width.
constexpr float kTallest = 540;
constexpr float kWideWidth = 490;
constexpr float kSpacingAbove = 3, kSpacingBeside = 2;
constexpr Vec3 kFixedPlace{86, 90, 0}, kFixedTextTop{0, 190, 0};

}  // namespace

VELMORA_SCRIPT_CLASS(Tooltips);

// Closes only a tooltip of this class; ShowTips closes the rune's itself. The target's world
// position is the starting point for the relative moves in place.
Tooltips& Tooltips::open(const SceneObject& target, std::string str, int fontSize, int spacing) {
    HideTips();
    Tooltips& tips = openScreen<Tooltips>("Tooltips/Tooltips");
    _go = tips;
    tips.object().setWorldPosition(target.worldPosition());
    Label& content = tips.content();
    content.fontSize = fontSize;
    content.spacing.y = float(spacing);
    content.setText(std::move(str));
    return tips;
}

void Tooltips::ShowTips(const SceneObject& target, std::string str, TipsDirection direction, int fontSiz, int spacingY,
                        bool autoHide, bool doubleWidth) {
    TooltipsRune::HideTips();
    Tooltips& tips = open(target, std::move(str), fontSiz, spacingY);
    Label& content = tips.content();
    // The height is read after open has set font, spacing and text, so it is the height at the
    // label's usual width.
    if (doubleWidth || content.height() > kTallest) content.setWidth(content.width() * 2);
    // The fixed width replaces any doubling above. From here on the direction is plain Above, so
    // place and the hiding rule below treat it as such.
    if (direction == TipsDirection::AboveWide) {
        content.setWidth(kWideWidth);
        direction = TipsDirection::Above;
    }
    tips.place(target, direction);
    // These two directions ignore autoHide, yet a press or key still closes them through onUpdate.
    if (autoHide && direction != TipsDirection::BesideUntilTap && direction != TipsDirection::Fixed)
        tips.dohide(kUsualSeconds);
}

void Tooltips::ShowTipsHero(const SceneObject& target, std::string str, TipsDirection direction, int fontSiz,
                            int spacingY) {
    open(target, std::move(str), fontSiz, spacingY).place(target, direction);
}

void Tooltips::HideTips() {
    closeScreen(_go);
}

void Tooltips::place(const SceneObject& target, TipsDirection direction) {
    _dir = direction;
    // A target without a widget counts as having no size, so the tooltip is placed from the
    // target's position alone.
    const Widget* face = target.get<Widget>();
    const Vec2 targetSize = face ? face->size() : Vec2();
    switch (direction) {
        case TipsDirection::Below: moveBy({0, -targetSize.y}); break;
        case TipsDirection::Above:
            // Replaces the spacing that the caller passed to open; Below keeps the caller's value.
            content().spacing.y = kSpacingAbove;
            moveBy({0, targetSize.y / 2});
            break;
        case TipsDirection::BesideUntilTap:
        case TipsDirection::Beside: placeBeside(targetSize.x); break;
        case TipsDirection::Fixed:
            content().spacing = {kSpacingBeside, kSpacingBeside};
            content().setPivot(Pivot::Top);
            content().object().setLocalPosition(kFixedTextTop);
            object().setLocalPosition(kFixedPlace);
            break;
        default: break;
    }
}

// Tries the left side first, with the text centred vertically on the target. For a target 80 wide
// at x -400 and a text 200 wide, reach is 140: the centre goes to -540, its left edge of -640 is
// past -568, and moving back by 280 puts it at -260, just right of the target.
void Tooltips::placeBeside(float targetWidth) {
    // Set before the size is read, as line spacing can change the height of the text.
    content().spacing.y = kSpacingBeside;
    const Vec2 size = content().size();
    const float reach = (targetWidth + size.x) / 2;
    moveBy({-reach, -size.y / 2});
    if (object().localPosition().x - size.x / 2 < kScreenLeft) moveBy({2 * reach, 0});
}

void Tooltips::moveBy(Vec2 distance) {
    object().setLocalPosition(object().localPosition() + Vec3{distance.x, distance.y, 0});
}

void Tooltips::onUpdate() {
    // Runs at every update, so a tooltip that is moved or whose text grows is brought back into
    // view. A fixed one keeps its set place.
    if (_dir != TipsDirection::Fixed) keepOnScreen(content().size());
    Tooltip::onUpdate();
}

std::string Tooltips::GetEquipTips(const UserRoleVO*, const UserEquipVO& uevo, bool isEquiped) {
    std::string tips =
        fmt::format("[b]{} [/b]  [98b9ff]{}[-][size=20]", uevo.name(), isEquiped ? lan("UI_tips_curr_equip") : "");
    const std::vector<NoZero> lines = uevo.getBaseAtts();
    // The heading appears only when there are attributes to list under it.
    if (!lines.empty()) tips += "\n" + lan("UI_tips_1");
    for (const NoZero& line : lines) {
        // A line with a colour is wrapped in a colour tag and its closing [-]; one without keeps
        // the label's colour.
        tips += line.color.empty() ? fmt::format("\n•{} : {}", line.key, line.value())
                                   : fmt::format("\n[{}]•{} : {}[-]", line.color, line.key, line.value());
    }
    return CT::FrTxtReplace(std::move(tips));
}

void Tooltips::SetText::describe(Members<SetText>& members) {
    VELMORA_FIELDS(members, completedSet, text);
}

void Tooltips::describe(Members<Tooltips>& members) {
    members.inherit<Component>();
    VELMORA_METHODS(members, ShowTips, ShowTipsHero, HideTips, coordinateToString, GetEquipTips);
    // Scripts never hold a tooltip, so theirs closes the open one, and only if it is still open by then.
    members.method(
        "dohide", +[](float showTime) {
            if (isOpen(_go)) _go->dohide(showTime);
        });
}

}  // namespace velmora
