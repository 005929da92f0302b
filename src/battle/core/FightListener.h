#pragma once

#include "battle/core/Forward.h"
#include "battle/core/machine/RoleStateNames.h"

namespace velmora {

/// Hears what a fight record is made of. The record's writer is one, and the check of a replay another.
class FightListener {
public:
    virtual ~FightListener() = default;

    /// Comes after the new state's work, so a change made by that work is heard before the one that caused it.
    virtual void logStateChange(RoleStateMachine&, RoleStateNames) {}
    /// A fighter of the player's goes ahead with its `selectSkill` and `selectTarget`. Choices that the fight makes by
    /// itself are not reported: a replay makes them again, with the same draws.
    virtual void logSelectOneSkillAndTarget(const RoleStateMachine&) {}
    virtual void logNormalFirst(const FightRoleModel&) {}
    virtual void logLeftChangeAuto(bool /*isOn*/) {}
    /// Null when the first target is cleared.
    virtual void logAutoSelectTarget(const FightRoleModel*) {}
};

}  // namespace velmora
