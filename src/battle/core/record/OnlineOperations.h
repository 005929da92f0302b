#pragma once

#include <deque>

#include "battle/core/Forward.h"
#include "foundation/json/JsonData.h"

namespace velmora {

/// The choices that the fight room relays, held until their turns come. Each has the members "from" and "to" (fighter
/// numbers), "skillId", "round" and the "seed" that the fight goes on with.
class OnlineOperations {
public:
    void add(JsonData op) { pending_.push_back(std::move(op)); }
    /// Applies the oldest, if the fight is waiting for just that choice.
    void updateOp(Battle& battle);

private:
    std::deque<JsonData> pending_;
};

}  // namespace velmora
