#include "activities/ActivityVL.h"

#include "activities/ActivityController.h"
#include "foundation/time/TimeFormatUtil.h"
#include "platform/base/Log.h"
#include "platform/base/Members.h"
#include "platform/engine/ComponentType.h"
#include "platform/script/ScriptManager.h"

namespace velmora {

VELMORA_COMPONENT(ActivityVL);

void ActivityVL::onCreate() {
    stopsBefore_ = ScriptState::limitStops();
}

void ActivityVL::onUpdate() {
    const auto hasStopped = [this] { return ScriptState::limitStops() != stopsBefore_; };
    const auto update = hasStopped() ? nullptr : ScriptManager::instance().GetLuaFunction("update");
    // A broken step is the script's: the screen stays, and its close button with it.
    if (update) log::guarded([&] { (*update)(std::array<Value, 1>{TimeFormatUtil::serverTime()}); });
    // A stopped script, though, may have left the screen half drawn and its buttons dead.
    if (hasStopped() && !std::exchange(closed_, true)) ActivityController::instance().closeStoppedScreen(object());
}

void ActivityVL::describe(Members<ActivityVL>& members) {
    members.inherit<Component>();
}

}  // namespace velmora
