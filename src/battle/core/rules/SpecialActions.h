#pragma once

#include "battle/core/Forward.h"

// What buffs with a special action do, by the moment at which they do it. Periodic damage sets off none of those that
// answer a hit, so its callers leave them out. The bodies are in TurnActions.cpp, HitActions.cpp and LifeActions.cpp.
namespace velmora {

// The fight's start: the first for each living fighter of both sides, then the second for each.
void FightStartSpecialAction(RoleStateMachine& fighter);
void FightStartSpecialActionSecond(RoleStateMachine& fighter);
/// The part of the first pass that gives MP, and buffs by head count.
void showInit(RoleStateMachine& fighter);
void summonSpecialAction(RoleStateMachine& summoned);

void roundStartSpecialAction(RoleStateMachine& fighter);
void roundEndSpecialAction(RoleStateMachine& fighter);

/// What the attacker's buffs add to the target's chance of dodging.
float getMoreMiss(RoleStateMachine& from, RoleStateMachine& target);
/// How many buffs force a critical hit.
int getMoreCriticalSpecialAction(RoleStateMachine& from, RoleStateMachine& target);
/// Both give a ratio by which the damage grows.
float moreDamageSpecialAction(RoleStateMachine& from, RoleStateMachine& target);
float criticalMoreDamageSpecialAction(RoleStateMachine& from, RoleStateMachine& target);

void attackSpecialAction(RoleStateMachine& attacker, RoleStateMachine& target, double totalDamage, const Cause& dus);
/// The killer is the cause's source.
void killSpecialAction(const Cause& dus, double totalDamage, RoleStateMachine& fallen);
void underCriticalSpecialAction(RoleStateMachine& target);
void underAttackSpecialAction(RoleStateMachine& target, RoleStateMachine* attacker);
/// The reactions of a fighter that dodged.
void missAddBuff(RoleStateMachine& target, RoleStateMachine* attacker);
/// Only scripts block.
void blockSpecialAction(RoleStateMachine& target);

/// After a loss of HP that the fighter survives.
void woundedSpecialAction(RoleStateMachine& fighter, double oldHp);
/// At 0 HP; tells whether a buff keeps the fighter alive.
bool lastChanceSpecialAction(RoleStateMachine& fighter, double oldHp);
void healedSpecialAction(RoleStateMachine& fighter);
/// While the fallen fighter still has its buffs, and after it has lost them.
void dieSpecialAction(RoleStateMachine& fallen);
void teammateDiedSpecialAction(RoleStateMachine& fallen);

}  // namespace velmora
