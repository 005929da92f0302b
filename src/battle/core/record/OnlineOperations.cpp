/*
 * Applies relayed choices strictly in the order in which they were added, at most one per call.
 */
#include "battle/core/record/OnlineOperations.h"

#include "battle/core/Battle.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "platform/base/Log.h"

namespace velmora {

void OnlineOperations::updateOp(Battle& battle) {
    RoleStateMachine* actor = battle.model.waitingfor();
    if (!battle.model.isOneLine || pending_.empty() || !actor) return;

    const JsonData op = pending_.front();
    // A choice for another fighter or round stays at the front, holding back those behind it, and
    // is compared again on the next call.
    if (op["from"].toInt() != actor->frm->fightIndexId || op["round"].toInt() != actor->frm->currentRound)
        return log::debug("wrong role");
    pending_.pop_front();

    const SkillPtr skill = actor->frm->getSkillById(op["skillId"].toInt());
    RoleStateMachine* target = battle.getRsmByFightIndex(op["to"].toInt());
    // The choice has left the queue by now, even if it fails here. Its seed is taken only when
    // choose accepts it.
    if (skill && target && battle.choose(*actor, skill, *target))
        battle.random.reseed(op["seed"].toInt());
    else
        log::warning("A relayed choice does not fit the fight: {}", op.ToJson());
}

}  // namespace velmora
