#pragma once

#include <string>

#include "battle/core/Forward.h"

// Short texts by which scripts describe a moment of the fight.
namespace velmora {

/// Its kind, its id and its share of HP in tenths: "m_65_0.4", "h_1001_1", or "r_2_0.5" with the weapon's class.
std::string getStStr(const FightRoleModel& fighter);
/// The living of the left side; those of the right; the actor's MP; the actor; each ended by ";".
std::string getCurrentStatus(const RoleStateMachine& actor);
/// The same, followed by the skill and its target.
std::string getStatus(const RoleStateMachine& actor, const FightRoleModel& target, const FightSkillModel& skill);

}  // namespace velmora
