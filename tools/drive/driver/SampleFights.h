#pragma once

#include <memory>
#include <string_view>

#include "battle/scene/FightController.h"

// Fights between sample fighters, for tests, benchmarks and `drive`. They need no login.
namespace velmora {

/// The sample tables and the built-in scripts, for fights without a client around them.
void installSampleRules();

/// A line-up is fighters split by "," and waves split by "/": "blade,1001@40/m101,m102". A fighter is a hero's id, "m"
/// and a monster's id, or "blade", "staff" or "bow" for a main character; "@" gives its level, which is otherwise 20.
/// Installs the sample tables if there are no tables yet.
std::shared_ptr<TeamModel> sampleTeam(std::string_view lineUp, bool isLeft);

/// With the seed 1, in the open air.
FightPlan sampleFight(std::string_view left, std::string_view right, FightType type = FightType::Main);

}  // namespace velmora
