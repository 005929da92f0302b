#pragma once

#include "battle/core/Forward.h"
#include "platform/base/Ref.h"
#include "platform/base/TypeInfo.h"

namespace velmora {

/// Whom an attack, a buff or an effect is aimed at.
struct FightTarget {
    static constexpr int kWholeFighter = -1;

    FightTarget() = default;
    explicit FightTarget(RoleStateMachine* fighter, int bodyPart = kWholeFighter);

    Ref<RoleStateMachine> rsm;
    /// Only scripts aim at body parts.
    int part = kWholeFighter;

    static void describe(Members<FightTarget>& members);
};

}  // namespace velmora
