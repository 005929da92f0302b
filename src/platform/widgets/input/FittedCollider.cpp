/*
 * Finds or adds an object's box collider, and fits an added one to what the object shows, at
 * creation and late in every frame.
 */
#include "platform/widgets/input/FittedCollider.h"

#include "platform/engine/ComponentType.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

namespace velmora {
namespace {

Rect shownRect(const SceneObject& object) {
    // A widget without a size is passed over, so the bounds below it can still give the collider
    // an area.
    if (const Widget* widget = object.get<Widget>(); widget && widget->size() != Vec2{}) return widget->localRect();
    if (const Panel* panel = object.get<Panel>(); panel && panel->clips()) return panel->clipRect();
    return Widget::boundsOf(object, object).value_or(Rect{});
}

}  // namespace

VELMORA_COMPONENT(FittedCollider);

BoxCollider& FittedCollider::ensureOn(SceneObject& object) {
    BoxCollider* present = object.get<BoxCollider>();
    return present ? *present : object.add<FittedCollider>();
}

void FittedCollider::fit() {
    // Fitted to 80 by 30 and then set to 120 by 30, `size` no longer matches, and `center` is left
    // alone too.
    if (size != fittedSize_) return;
    const Rect shown = shownRect(object());
    center = shown.center();
    size = fittedSize_ = shown.size();
}

void FittedCollider::describe(Members<FittedCollider>& members) {
    members.inherit<BoxCollider>();
    members.setting("fittedSize", &FittedCollider::fittedSize_);
}

}  // namespace velmora
