#pragma once

#include "battle/core/machine/RoleStateMachine.h"

namespace velmora {

/// One of the states of a fighter.
class RoleState : public AbsState {
public:
    explicit RoleState(RoleStateMachine& owner) : AbsState(owner), fighter(owner) {}

    RoleStateMachine& fighter;
};

}  // namespace velmora
