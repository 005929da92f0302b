/*
 * Times a hit by its battle's clock: the constructor stamps `startTime`, and `timeReach` compares
 * the time passed since then with `delTime`. `causedBy` makes the same record without display row
 * or delay, to carry a buff's source, target and skill.
 */
#include "battle/core/model/DelayUseSkill.h"

#include "battle/core/Battle.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/SpareBlocks.h"
#include "platform/base/Numbers.h"

namespace velmora {
namespace {

// The target's battle comes first, as the attacker may be absent; with neither, the clock reads 0.
int clockOf(const DelayUseSkill& hit) {
    const RoleStateMachine* party = hit.ft.rsm ? hit.ft.rsm.get() : hit.from.get();
    return party ? party->battle.time() : 0;
}

}  // namespace

FightTarget::FightTarget(RoleStateMachine* fighter, int bodyPart) : rsm(fighter), part(bodyPart) {}

DelayUseSkill::DelayUseSkill(RoleStateMachine* source, Row<config_skill_display> display, float delaySeconds,
                             float decrease, FightTarget target, SkillPtr skill)
    : from(source),
      csd(std::move(display)),
      // Most hits, those that stand for a fighter's own doing, have no delay to scale.
      delTime(delaySeconds == 0 ? 0 : truncateToInt(float(Battle::TIME_SCALE) * delaySeconds)),
      decreasePara(decrease),
      ft(std::move(target)),
      fskillModel(std::move(skill)) {
    // Reads `ft` and `from`, so both must be initialised by now.
    startTime = clockOf(*this);
}

// A hit stamped at 500 with `delTime` 200 is due from 700 on.
bool DelayUseSkill::timeReach() const {
    return clockOf(*this) - startTime >= delTime;
}

double DelayUseSkill::getSkillR() const {
    return fskillModel ? fskillModel->skillR() : 0;
}

Cause causedBy(RoleStateMachine* source, RoleStateMachine* target, SkillPtr skill) {
    return std::allocate_shared<DelayUseSkill>(SpareAllocator<DelayUseSkill>(), source, nullptr, 0.f, 1.f,
                                               FightTarget(target), std::move(skill));
}

}  // namespace velmora
