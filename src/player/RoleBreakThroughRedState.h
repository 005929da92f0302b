#pragma once

#include "screen/badges/RedPointState.h"

namespace velmora {

/// Lit while the main character stands at exactly the level and evolve grade of its next break-through, and the player
/// can pay for it.
class RoleBreakThroughRedState : public RedPointState {
public:
    void Update() override;
};

}  // namespace velmora
