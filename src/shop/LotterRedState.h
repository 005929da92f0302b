#pragma once

#include "screen/badges/RedPointState.h"

namespace velmora {

/// Lights the town's summon button while a free summon waits.
class LotterRedState : public RedPointState {
public:
    /// It is registered before any login, so each recompute does what would be its start: the first for each player
    /// fetches the counters, unless a reply has already brought them.
    void Update() override;
};

}  // namespace velmora
