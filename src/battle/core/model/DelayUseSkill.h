#pragma once

#include <memory>

#include "battle/core/model/FightTarget.h"
#include "foundation/config/Row.h"

namespace velmora {

struct config_skill_display;

/// A hit on its way to a fighter. Without a display row it only says where a buff came from.
struct DelayUseSkill : std::enable_shared_from_this<DelayUseSkill> {
    DelayUseSkill(RoleStateMachine* source, Row<config_skill_display> display, float delaySeconds, float decrease,
                  FightTarget target, SkillPtr skill);

    /// The attacker; absent for an effect without a source, and once its wave has left the field.
    Ref<RoleStateMachine> from;
    Row<config_skill_display> csd;
    /// In time units from `startTime`.
    int delTime = 0;
    /// The falling-off from target to target, which only scripts apply.
    float decreasePara = 1;
    int startTime = 0;
    FightTarget ft;
    SkillPtr fskillModel;

    bool timeReach() const;
    double getSkillR() const;

    static void describe(Members<DelayUseSkill>& members);
};

/// The cause of a buff that no blow carries.
Cause causedBy(RoleStateMachine* source, RoleStateMachine* target, SkillPtr skill = nullptr);

}  // namespace velmora
