#pragma once

#include <span>
#include <string_view>

#include "battle/core/Forward.h"

// The texts by which a damage row or a skill's second stage says what follows a hit. Empty or "0" is no rule.
namespace velmora {

/// How a hit went, or all the hits of one use of a skill.
struct HitOutcome {
    bool IsMiss = false;
    bool IsCricle = false;
    /// A buff of the hit took hold. Never set for a whole use.
    bool IsBuffAdd = false;
    /// The condition of a damage row held. Never set for a single hit.
    bool damageConditionSuccess = false;
};

/// The fighters that a rule text is tried on: a list of them, or one hit's target.
using RuleTargets = std::span<RoleStateMachine* const>;

/// "who_test[:parameter]"
bool IsTrigger(std::string_view condition, RoleStateMachine& from, RuleTargets targets, const HitOutcome& outcome);
/// "kind_chance_times[_buffKind]": dispels, steals, grants or hands over buffs.
void DoBuffAction(std::string_view buffChange, RoleStateMachine& from, RuleTargets targets);
/// "kind_ratio[_perBuff]": more damage or healing, by what the skill has done or by maximum HP.
void DamageAction(std::string_view damageAction, RoleStateMachine& from, const Fighters& targets, double totalDamage);
/// "kind_chance[_fraction[_perBuff]]"
void ActionBarChange(std::string_view actionBarChange, RoleStateMachine& from, RuleTargets targets);

}  // namespace velmora
