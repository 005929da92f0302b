/*
 * Notes the time and drops unused resources at start, then loads `scene` on the first update more
 * than a second later.
 */
#include "screen/scenes/ReloadWait.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/resources/Resources.h"

namespace velmora {

namespace {

constexpr double kWaitSeconds = 1;

}  // namespace

void reloadWait::onStart() {
    // Taken before the unloading, so time spent in that call counts towards the wait.
    startTime_ = Time::realtime();
    Resources::instance().unloadUnused();
}

void reloadWait::onUpdate() {
    if (Time::realtime() - startTime_ > kWaitSeconds) Scene::instance().load(scene);
}

void reloadWait::describe(Members<reloadWait>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, scene);
}

VELMORA_COMPONENT(reloadWait);

}  // namespace velmora
