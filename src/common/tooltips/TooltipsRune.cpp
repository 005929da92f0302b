/*
 * Shows a rune's name, attributes and picture, and closes itself after a given time or at the next
 * input. Both ShowTips overloads use open for the text and the timer, then add the picture: a copy
 * of the tapped widget, or a new item made from the rune's record.
 */
#include "common/tooltips/TooltipsRune.h"

#include "common/items/ItemRender.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "platform/engine/BoxCollider.h"
#include "platform/widgets/Label.h"
#include "player/records/RuneTexts.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr Vec3 kIconPlace{-100, -3.7f, 0};
constexpr float kSlotScale = 0.75f;
constexpr float kLowestOrigin = -216;
constexpr int kIconDepth = 5;

/// A picture of the widget, which takes no taps.
SceneObject& likenessOf(const SceneObject& target, SceneObject& parent, Vec3 place, float scale) {
    SceneObject& copy = target.clone(&parent);
    copy.setActive(true);
    copy.setLocalPosition(place);
    copy.setLocalScale(Vec3::all(scale));
    for (BoxCollider* collider : copy.getAllInChildren<BoxCollider>())
        collider->setEnabled(false);
    return copy;
}

}  // namespace

// Each class closes its own tooltip, so both calls are needed to leave just one open. The old one
// goes before _go takes the new one.
TooltipsRune& TooltipsRune::open(Vec3 position, std::string name, std::string attributes, float seconds) {
    HideTips();
    Tooltips::HideTips();
    TooltipsRune& tips = openScreen<TooltipsRune>("Tooltips/TooltipsRune");
    _go = tips;
    tips.object().setWorldPosition(position);
    tips.label("label_rune_name").setText(std::move(name));
    tips.label("label_att").setText(std::move(attributes));
    tips.dohide(seconds);
    return tips;
}

void TooltipsRune::ShowTips(const SceneObject& target, std::string runeName, std::string attStr, bool isHeroInfo) {
    TooltipsRune& tips = open(target.worldPosition(), std::move(runeName), std::move(attStr), kUsualSeconds);
    // A hero's slot is copied at three quarters of its size onto the Pos object; other widgets
    // keep full size and stand at the icon's place.
    const SceneObject& copy = isHeroInfo ? likenessOf(target, tips.object("Pos"), {}, kSlotScale)
                                         : likenessOf(target, tips.object(), kIconPlace, 1);
    // Hides the part of the copy that is not wanted here; a copy without such a child is left as
    // it is.
    if (SceneObject* unwanted = copy.find(isHeroInfo ? "btn" : "label_name")) unwanted->setActive(false);
}

void TooltipsRune::ShowTips(Vec3 pos, const std::shared_ptr<RuneVO>& rune, float lastTime) {
    TooltipsRune& tips = open(pos, tables().runesDict.at(rune->t)->name(), attributeText(*rune), lastTime);
    ItemRender::CreateWithDepth(tips.object(), kIconDepth, rune).object().setLocalPosition(kIconPlace);
}

void TooltipsRune::HideTips() {
    closeScreen(_go);
}

std::string TooltipsRune::attributeText(const RuneVO& rune) {
    std::string lines = RunesAttToStr(&rune, runeLine::kAll);
    // Cuts after the last character that is not a line break. If there is none, npos + 1 wraps to
    // 0 and the whole text is erased, so an empty text is fine too.
    lines.erase(lines.find_last_not_of('\n') + 1);
    return lines;
}

void TooltipsRune::onUpdate() {
    keepOnScreen(widget("Sprite").size());
    // Unlike a text, it also reaches below its origin.
    if (Vec3 place = object().localPosition(); place.y < kLowestOrigin) {
        // Applied after keepOnScreen and therefore wins over it: a sprite 550 high is capped at
        // 290 - 550 = -260, then raised to -216. Both run before the base update, which may close
        // the tooltip.
        place.y = kLowestOrigin;
        object().setLocalPosition(place);
    }
    Tooltip::onUpdate();
}

}  // namespace velmora
