/*
 * Turns presses and clicks into callbacks and tints the button's widget while it is held.
 * `handlePress` pairs each release with an accepted press through `isHeld_`, and `tint_` remembers
 * the widget and its colours in between. `handleClick` is separate and checks `isInteractable_`
 * for itself.
 */
#include "platform/widgets/controls/Button.h"

#include "platform/engine/ComponentType.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/input/Pointer.h"

namespace velmora {

VELMORA_COMPONENT(Button);

Widget* Button::face() const {
    return target ? target.get() : object().getInChildren<Widget>();
}

void Button::setInteractable(bool interactable) {
    isInteractable_ = interactable;
    if (Widget* widget = face()) widget->setGrey(!interactable);
}

void Button::handlePress(bool isDown) {
    if (isDown && isInteractable_) {
        isHeld_ = true;
        // Tinted before the callback, so a colour that the handler sets is not overwritten.
        showPressed();
        onPress();
    } else if (!isDown && std::exchange(isHeld_, false)) {
        showReleased();
        onRelease();
    }
}

void Button::handleClick() {
    if (!isInteractable_) return;
    if (!silent) Pointer::instance().clickSound();
    onClick();
}

void Button::showPressed() {
    Widget* widget = face();
    // A second press must not take the tinted colour for the original.
    if (!widget || tint_) return;
    const Color before = widget->color().withAlpha(1);
    tint_ = Tint{widget, before, (before * pressedColor).withAlpha(1)};
    // Alpha stays out of the stored colours, so a fade during the press survives: pressed at 0.5
    // and released at 0.2, it stays at 0.2.
    widget->setColor(tint_->during.withAlpha(widget->alpha()));
}

void Button::showReleased() {
    const std::optional<Tint> tint = std::exchange(tint_, std::nullopt);
    // A colour that a handler has set meanwhile stays.
    if (tint && tint->widget && tint->widget->color().withAlpha(1) == tint->during)
        tint->widget->setColor(tint->before.withAlpha(tint->widget->alpha()));
}

void Button::describe(Members<Button>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, target, pressedColor, silent);
    members.setting("interactable", &Button::isInteractable, [](Button& self, bool interactable) {
        // Writing the same value again leaves the widget's grey state alone.
        if (interactable != self.isInteractable_) self.setInteractable(interactable);
    });
    members.method("setOnClick", [](Button& self, Callback handler) { self.onClick = std::move(handler); });
}

}  // namespace velmora
