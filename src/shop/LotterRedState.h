#pragma once

#include "screen/badges/RedPointState.h"

namespace velmora {

/// Lights the town's summon button while a free summon waits.
class LotterRedState : public RedPointState {
public:
    /// It is registered before any login, so the first recompute does what would be its start: it fetches the counters
    /// once, unless a reply has already brought them.
    void Update() override;

private:
    bool hasAsked_ = false;
};

}  // namespace velmora
