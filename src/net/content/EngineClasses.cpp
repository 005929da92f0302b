// What scripts know of the engine by name. They reach components through `SceneObject`'s "getComponent", and the game's
// classes enrol themselves in their own files.

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/graphics/Display.h"
#include "platform/engine/input/Input.h"
#include "platform/network/WebRequest.h"
#include "platform/script/ScriptClass.h"

namespace velmora {

static void describe(Members<Time>& members) {
    members.property("scale", &Time::scale, &Time::setScale);
    VELMORA_GETTERS(members, delta, unscaledDelta, now, unscaledNow, frameCount, realtime);
}

static void describe(Members<Input>& members) {
    VELMORA_GETTERS(members, instance, pointer, isPointerHeld, wasPointerPressed, wasPointerReleased);
}

static void describe(Members<Display>& members) {
    VELMORA_GETTERS(members, instance, width, height, scale);
}

VELMORA_SCRIPT_CLASS(SceneObject);
VELMORA_SCRIPT_CLASS(Time);
VELMORA_SCRIPT_CLASS(Input);
VELMORA_SCRIPT_CLASS(Display);
VELMORA_SCRIPT_CLASS(WebRequest);

}  // namespace velmora
