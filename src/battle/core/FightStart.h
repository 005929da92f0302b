#pragma once

#include <string_view>

#include "battle/core/Forward.h"
#include "battle/core/model/Codes.h"

namespace velmora {

/// What happens as a wave opens: the living enter the turn cycle and get the buffs of their teams and sets, the
/// special actions of the fight's start run, and a side's first fighter becomes its leader. The player's side stays on
/// from wave to wave, so it gets its buffs again but its start actions and its leader's gifts only once.
void openWave(Battle& battle);

/// Gives the fighter the buffs of a list such as "1,2", at the strength `cuilian`. One that cannot be made is logged.
void addOneAddBuff(RoleStateMachine& fighter, std::string_view addbuffs, int cuilian, AttSource type);
/// Applies the fighter's leader skill, if it has one. One that cannot be read is logged.
void addLeaderAtt(RoleStateMachine& leader);

}  // namespace velmora
