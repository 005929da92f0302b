#pragma once

#include <string_view>

#include "battle/core/Forward.h"
#include "battle/core/model/Codes.h"
#include "platform/base/Value.h"

// The ways in which rules pick fighters.
namespace velmora {

/// `to` is the other party of the moment, if there is one; `more` is the hero type of `OwnHeroesOfType`.
Fighters getRoleByType(RoleStateMachine* from, RoleStateMachine* to, RoleGroup type, std::string_view more = {},
                       bool alsoDie = false);

/// Those who pass a filter such as "this.frm.sex=1 and this.frm.level>9"; see docs/fights.md. A filter that cannot be
/// worked out throws.
Fighters filterRole(const Fighters& inputs, std::string_view filter);
/// The same test for a machine or a model.
bool passesFilter(const Value& subject, std::string_view filter);

/// Narrows the candidates to the one that a skill's `targetCS` or an AI row's `target` asks for, if there is one.
void preProcessTargets(const RoleStateMachine& self, Fighters& candidates, std::string_view targetS);

/// The living fighters that a skill's second stage applies to.
Fighters SecondTargets(std::string_view secondTargets, RoleStateMachine& from, const Fighters& targets);

/// The living fighter with the lowest share of its HP, the first of equals; null when all are dead.
RoleStateMachine* weakestOf(const Fighters& fighters);

/// The extra ratio of damage that one element does to another.
double keZhi(AtkType attacker, AtkType target);

}  // namespace velmora
