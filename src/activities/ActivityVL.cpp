#include "activities/ActivityVL.h"

#include "foundation/time/TimeFormatUtil.h"
#include "platform/base/Log.h"
#include "platform/base/Members.h"
#include "platform/engine/ComponentType.h"
#include "platform/script/ScriptManager.h"

namespace velmora {

VELMORA_COMPONENT(ActivityVL);

void ActivityVL::onUpdate() {
    const auto update = ScriptManager::instance().GetLuaFunction("update");
    if (!update) return;
    // A broken step is the script's: the screen stays, and its close button with it.
    log::guarded([&] { (*update)(std::array<Value, 1>{TimeFormatUtil::serverTime()}); });
}

void ActivityVL::describe(Members<ActivityVL>& members) {
    members.inherit<Component>();
}

}  // namespace velmora
