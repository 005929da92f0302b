#pragma once

#include <string>
#include <vector>

#include "foundation/json/JsonData.h"
#include "player/records/UserHeroVO.h"

// What a stage's two conditions make of a fight.
namespace velmora {

struct FightSummary {
    int fallen = 0;
    int rounds = 0;
    /// The element of each unit in the line-up.
    std::vector<RoleAttackType> units;
};

/// Adds to `result` an "ok" member for each condition met, up to the first that is not, and then "star".
void judgeStars(const JsonData& conditions, const FightSummary& fight, JsonData& result);

/// The types of the conditions that such a result has met, "1,2".
std::string metConditions(const JsonData& result);

}  // namespace velmora
