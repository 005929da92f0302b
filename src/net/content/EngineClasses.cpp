// What scripts know of the engine by name. They reach components through `SceneObject`'s "getComponent", and the game's
// classes enrol themselves in their own files.

#include "platform/base/DateTime.h"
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

static void describe(Members<TimeSpan>& members) {
    VELMORA_GETTERS(members, days, hours, minutes, seconds, totalDays, totalHours, totalMinutes, totalSeconds);
    VELMORA_METHODS(members, fromSeconds);
}

static void describe(Members<DateTime>& members) {
    members.constructor<int, int, int, int, int, int>();
    VELMORA_GETTERS(members, year, month, day, hour, minute, second, dayOfWeek, date, timeOfDay);
    VELMORA_METHODS(members, now, utcNow, parse, addSeconds, addMinutes, addHours, addDays, toText);
    members.method("since", [](DateTime& self, DateTime earlier) { return self - earlier; });
}

VELMORA_SCRIPT_CLASS(SceneObject);
VELMORA_SCRIPT_CLASS(Time);
VELMORA_SCRIPT_CLASS(Input);
VELMORA_SCRIPT_CLASS(Display);
VELMORA_SCRIPT_CLASS(TimeSpan);
VELMORA_SCRIPT_CLASS(DateTime);
VELMORA_SCRIPT_CLASS(WebRequest);

}  // namespace velmora
