/*
 * Runs callbacks later, either after a delay or once an interface object has appeared or gone.
 * Both kinds of wait run on one persistent component, so `stopAll` ends the waits by name together
 * with whatever else runs as a routine there.
 */
#include "foundation/time/TimeDelayUtil.h"

#include "platform/engine/Scene.h"
#include "platform/script/ScriptClass.h"

namespace velmora {

namespace {

// The name is taken by value because the routine outlives the call that started it, and the
// condition refers to the routine's own copy.
Routine callWhen(std::string name, bool show, Callback callback) {
    co_await until([&] { return TimeDelayUtil::have(name) == show; });
    callback();
}

}  // namespace

TimeDelayUtil& TimeDelayUtil::instance() {
    return persistentComponent<TimeDelayUtil>("TimeDelayUtil");
}

void TimeDelayUtil::delaySeconds(float time, CallBackWithNone callback) {
    after(time, std::move(callback));
}

void TimeDelayUtil::delaySeconds(float time, CallBack callback, Value::List args) {
    after(time, [callback = std::move(callback), args = std::move(args)] { callback(args); });
}

void TimeDelayUtil::waitForName(std::string name, CallBackWithNone callback, bool show) {
    startRoutine(callWhen(std::move(name), show, std::move(callback)));
}

// Without an active root nothing counts as there, so a wait for an object to go also ends when the
// whole interface goes.
bool TimeDelayUtil::have(std::string_view name) {
    const SceneObject* root = SceneObject::findActive("anchor_main");
    const SceneObject* found = root ? root->child(name) : nullptr;
    return found && found->isActive();
}

void TimeDelayUtil::describe(Members<TimeDelayUtil>& members) {
    members.inherit<Component>();
    VELMORA_GETTERS(members, instance);
    // Spelled out because the name is overloaded. The arguments are copied out of the span, which
    // need not last until the delay is over.
    members.method("delaySeconds", [](TimeDelayUtil& self, float time, CallBack callback, std::span<const Value> args) {
        self.delaySeconds(time, std::move(callback), {args.begin(), args.end()});
    });
    VELMORA_METHODS(members, DelayEventDelegate, stopAll);
}

VELMORA_SCRIPT_CLASS(TimeDelayUtil);

}  // namespace velmora
