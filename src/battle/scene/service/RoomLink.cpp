/*
 * Sends the player's choice to the room without applying it here. What the room relays back is
 * collected and applied when a frame begins, so a choice waits for its relay even on the client
 * that made it.
 */
#include "battle/scene/service/RoomLink.h"

#include "battle/core/machine/RoleStateMachine.h"
#include "battle/scene/FightController.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/service/FightProxy.h"

namespace velmora {

RoomLink* RoomLink::ofOpenFight() {
    const FightController& controller = FightController::instance();
    return controller.isFighting() ? controller.fsvl->object().get<RoomLink>() : nullptr;
}

void RoomLink::frameBegins() {
    operations_.updateOp(object().require<FightSceneVL>().battle());
}

void RoomLink::onlineChoiceMade(RoleStateMachine& fighter, RoleStateMachine& target) {
    const FightRoleModel& actor = *fighter.frm;
    FightProxy::instance().useSkill(actor.fightIndexId, target.frm->fightIndexId, actor.selectSkill->id(),
                                    actor.currentRound);
}

}  // namespace velmora
