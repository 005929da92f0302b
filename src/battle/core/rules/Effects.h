#pragma once

#include <string_view>

#include "battle/core/Forward.h"

// The small effects that hits, special actions and follow-ups are made of.
namespace velmora {

/// How a buff list is tried.
struct Landing {
    /// A buff that lands may bring another with it, by the source's `ADDBUFF_MOREBUFF`.
    bool doSpecialAction = true;
    /// The level of the cause's skill raises the chances.
    bool useSkillLevelChange = false;
};

/// Rolls for each entry of a list such as "101_102_0.5,103_1": one of the entry's buffs, with that chance. Tells
/// whether any took hold.
bool addBuff(FightRoleModel& receiver, std::string_view list, const Cause& dus, Landing landing = {});
/// The same rolls for a single buff.
bool grantBuff(RoleStateMachine& receiver, int buffId, const Cause& dus, float chance = 1);
/// No roll and no resistance.
bool putBuff(RoleStateMachine& receiver, int buffId, const Cause& dus);

void heal(RoleStateMachine& fighter, double amount);
/// Takes HP past any shield and floats the loss. Tells whether none is left; the death is the caller's to see to.
bool wound(RoleStateMachine& fighter, double amount);
void kill(RoleStateMachine& fighter);

/// Negative to take MP away.
void changeMp(TeamModel& team, int mp);
/// Moves the bar by a share of its length. Lowering it also takes the fighter out of the queue, unless a buff protects
/// it. Tells whether it was lowered.
bool shiftActionBar(RoleStateMachine& fighter, float fraction);

}  // namespace velmora
