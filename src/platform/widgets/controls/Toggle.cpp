/*
 * Keeps an on/off value, shows it through `activeSprite`, and lets one toggle of a numbered group
 * turn off the others beside it. Taps and code both go through `setValue`, which stores the value,
 * updates the sprite, turns off the others and only then calls `onChange`. Until `onStart` has
 * settled the group, `tellsHandlers_` holds that call back.
 */
#include "platform/widgets/controls/Toggle.h"

#include "platform/engine/ComponentType.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/input/Pointer.h"

namespace velmora {
namespace {

// Searches down from the screen of the nearest panel, or from the topmost ancestor when there is
// no panel above.
std::vector<Toggle*> membersOf(int group, const SceneObject& near) {
    const SceneObject* screen = &near;
    if (Panel* panel = near.getInParents<Panel>()) {
        screen = &panel->screen().object();
    } else {
        while (screen->parent())
            screen = screen->parent();
    }
    std::vector<Toggle*> toggles = screen->getAllInChildren<Toggle>();
    std::erase_if(toggles, [group](const Toggle* toggle) { return toggle->group != group; });
    return toggles;
}

}  // namespace

VELMORA_COMPONENT(Toggle);

Toggle* Toggle::activeIn(int group, const SceneObject& near) {
    for (Toggle* toggle : membersOf(group, near))
        if (toggle->isOn_ && toggle->object().isActive()) return toggle;
    return nullptr;
}

void Toggle::setValue(bool on) {
    if (on == isOn_) return;
    // Stored before the others are told, so that a handler of theirs which asks `activeIn` or sets
    // this toggle again meets the new value.
    isOn_ = on;
    show();
    if (on) turnOffOthers();
    // A handler of one that went off may have chosen yet another.
    if (tellsHandlers_ && isOn_ == on) onChange(on);
}

void Toggle::whenChosen(Callback handler) {
    onChange.add([handler = std::move(handler)](bool on) {
        if (on) handler();
    });
}

void Toggle::handleClick() {
    if (const Button* button = object().get<Button>()) {
        if (!button->isInteractable()) return;
    } else {
        Pointer::instance().clickSound();
    }
    // In a group this passes true, so a tap on the tab that is already on changes nothing and
    // calls no handler.
    setValue(group != 0 || !isOn_);
}

void Toggle::onCreate() {
    Control::onCreate();
    show();
}

void Toggle::onStart() {
    if (isOn_) turnOffOthers();
    tellsHandlers_ = true;
    if (isOn_) onChange(true);
}

void Toggle::show() {
    if (activeSprite) activeSprite->setActive(isOn_);
}

void Toggle::turnOffOthers() {
    if (group == 0) return;
    for (Toggle* other : membersOf(group, object())) {
        // A hidden page may use the same number for tabs of its own.
        const bool isBeside =
            other->object().isActive() == object().isActive() || other->object().parent() == object().parent();
        // `isOn_` is read anew for each one, because a handler run by an earlier `setValue(false)`
        // may have turned this toggle off.
        if (other != this && isBeside && isOn_) other->setValue(false);
    }
}

void Toggle::describe(Members<Toggle>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, group, activeSprite);
    members.setting("startsOn", &Toggle::isOn_);
    members.property("value", &Toggle::value, &Toggle::setValue);
}

}  // namespace velmora
