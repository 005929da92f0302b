#pragma once

#include <string>

#include "battle/core/Forward.h"

namespace velmora {

/// Sets the fighter's skill and target: by a script, by its first-skill setting or, for a monster, by its AI rows.
/// False when it has nothing to use or nobody to use it on.
bool chooseAutomatically(RoleStateMachine& fighter);

/// The skill of the AI row that comes up, which becomes `monsterSelectAI`; null when none does.
SkillPtr selectOneSkill(RoleStateMachine& monster);

/// One draw, even from an empty list, which gives null.
RoleStateMachine* pickAtRandom(const RoleStateMachine& chooser, const Fighters& candidates);

/// The living fighters of the side that the skill aims at; for a skill on oneself, that one.
Fighters candidatesFor(RoleStateMachine& fighter, const FightSkillModel& skill);
/// The rule that narrows them: the skill's `targetCS`, or for a monster that of its chosen AI row, which lasts as long
/// as the tables stay as they are.
const std::string& targetPreference(const FightRoleModel& fighter, const FightSkillModel& skill);

}  // namespace velmora
