/*
 * Drives a component through its hooks. Changes of state meet in refreshRunning, which compares
 * the wanted state with the current one and calls a hook when they differ.
 */
#include "platform/engine/Component.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/Scene.h"

namespace velmora {
namespace {

Routine callAfter(float delay, Callback action) {
    co_await seconds(delay);
    action();
}

}  // namespace

void Component::describe(Members<Component>& members) {
    members.setting("enabled", &Component::isEnabled, &Component::setEnabled);
    VELMORA_GETTERS(members, object);
}

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshRunning();
}

void Component::remove() {
    // The flag keeps a second call from queueing the component twice.
    if (!std::exchange(doomed_, true)) Scene::instance().doomedComponents_.push_back(this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    // Tests the object's activity but not enabled_, so a disabled component can still start
    // routines.
    if (finished_ || !object_->isActive()) return {};
    return Scene::instance().run(std::move(routine), *this);
}

RoutineHandle Component::after(float delay, Callback action) {
    return startRoutine(callAfter(delay, std::move(action)));
}

void Component::stopAllRoutines() {
    // The list is emptied first, so changes to routines_ during a stop do not disturb this loop.
    for (const RoutineHandle& routine : std::exchange(routines_, {}))
        routine.stop();
}

void Component::create() {
    if (!std::exchange(created_, true)) log::guarded([this] { onCreate(); });
}

void Component::refreshRunning() {
    const bool running = created_ && !finished_ && enabled_ && object_->isActive();
    if (running == running_) return;
    // Stored before the hook, so a hook that calls setEnabled compares against the new state.
    running_ = running;
    if (running) Scene::instance().schedule(*this);
    log::guarded([&] { running ? onEnable() : onDisable(); });
}

void Component::finish() {
    // Setting finished_ first makes refreshRunning call onDisable before onDestroy, and keeps both
    // from starting routines.
    if (std::exchange(finished_, true)) return;
    refreshRunning();
    if (created_) log::guarded([this] { onDestroy(); });
    stopAllRoutines();
}

bool Component::isDue() const {
    return running_ && !doomed_ && !object_->isDoomed();
}

}  // namespace velmora
