/*
 * Fits an object to the view by scaling it once. `resize` runs at start and, if no parent panel
 * was found then, can be asked for again through `DoAuoto`.
 */
#include "screen/scenes/AutoResize.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/graphics/Display.h"
#include "platform/widgets/Panel.h"

namespace velmora {

void AutoResize::test5() {
    Preferences::instance().clear();
}

void AutoResize::onUpdate() {
    // Clears the request as it reads it, so one request gives one attempt.
    if (std::exchange(DoAuoto, false)) resize();
}

void AutoResize::resize() {
    // The scale is multiplied onto the current one, so a second run would compound it. The flag is
    // set only after a panel is found, which keeps a retry possible.
    if (haveDone) return;
    if (!object().getInParents<Panel>()) return log::error("gamobject is:{}autorezie is NULLL!!", object().name());
    haveDone = true;
    log::info("adjust   {}", 1 / Display::instance().scale());
    // In design units the view has the same size in every window.
    const Vec2 view = Display::kDesignSize;
    // The smaller ratio keeps both sides inside: a 640 by 960 design in a 640 by 1200 view gets
    // min(1, 1.25) = 1.
    object().setLocalScale(object().localScale() * std::min(view.x / manualWidth, view.y / manualHeight));
}

void AutoResize::describe(Members<AutoResize>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, manualWidth, manualHeight, DoAuoto, step, finishedID, level, key);
    VELMORA_METHODS(members, test2, test3, test4, test5);
}

VELMORA_COMPONENT(AutoResize);

}  // namespace velmora
