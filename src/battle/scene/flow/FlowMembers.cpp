/*
 * Registers script methods on the scene that pass their calls on to the components sharing its
 * object. The ending is required, whereas the room link and the replay player are optional, and
 * calls meant for an absent one do nothing.
 */
#include "battle/scene/flow/FlowMembers.h"

#include "battle/core/machine/RoleStateMachine.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/flow/FightEnding.h"
#include "battle/scene/flow/ReplayPlayer.h"
#include "battle/scene/service/RoomLink.h"
#include "platform/base/Members.h"

namespace velmora {
namespace {

// Null means that the scene has no replay player. With one present, its check must already be set,
// because the reference is taken from it directly.
ReplayCheck* checkOf(const FightSceneVL& scene) {
    const auto* player = scene.object().get<ReplayPlayer>();
    return player ? &player->check() : nullptr;
}

}  // namespace

void describeFlow(Members<FightSceneVL>& members) {
    members.method("setResultCallBack", [](FightSceneVL& scene, CallbackOf<int> callBack) {
        scene.object().require<FightEnding>().setResultCallBack(withNumericResult(std::move(callBack)));
    });
    members.method("doOneOp", [](FightSceneVL& scene, const JsonData& op) {
        if (auto* link = scene.object().get<RoomLink>()) link->doOneOp(op);
    });
    members.method("doFightLog", [](FightSceneVL& scene, RoleStateMachine& fighter, const std::string& stateName) {
        // A name that matches no state does not stop the call; it is passed on as the zero value
        // of `RoleStateNames`.
        const RoleStateNames state = enumNamed<RoleStateNames>(stateName).value_or(RoleStateNames{});
        if (ReplayCheck* check = checkOf(scene)) check->doFightLog(fighter, state);
    });
    members.method("doOneRandomfFightLog", [](FightSceneVL& scene, FightRoleModel& fighter, float value) {
        if (ReplayCheck* check = checkOf(scene)) check->doOneRandomfFightLog(fighter, value);
    });
    members.method("doOneRandomiFightLog", [](FightSceneVL& scene, FightRoleModel& fighter, int value) {
        if (ReplayCheck* check = checkOf(scene)) check->doOneRandomiFightLog(fighter, value);
    });
}

}  // namespace velmora
