#pragma once

#include "battle/core/FightScripts.h"
#include "battle/core/Forward.h"
#include "battle/core/rules/FollowUps.h"

namespace velmora {

class RoleState_SkillAttack;
class ScriptHook;
struct config_damage;

/// Resolves one blow of a skill, or with `bmfrom` one tick of that buff, with all that it sets off. Nothing happens to
/// a dead target or for an id without a row.
void doWithDamage(RoleStateMachine& target, const Cause& dus, int damageId, const BufferModel* bmfrom = nullptr);

/// A hit that is being resolved: what damage and healing have in common.
struct Hit {
    RoleStateMachine& target;
    /// Null when the source has left the field.
    RoleStateMachine* attacker;
    Cause dus;
    const config_damage& row;
    const BufferModel* bmfrom;

    bool isBuff() const { return bmfrom != nullptr; }
    /// The attacker, if this is a blow of its own and no buff's tick. Most reactions answer only those.
    RoleStateMachine* striker() const { return isBuff() ? nullptr : attacker; }
    /// The striker's attack state, which tallies the use of its skill; or null.
    RoleState_SkillAttack* use() const;
    /// The skill that the striker has chosen, which need not be the one that this hit came from; or null. Not held:
    /// a caller that runs scripts holds it first.
    FightSkillModel* chosenSkill() const;

    /// The attacker's attack with that ratio in place of its own `atkR`.
    double baseAttack(double atkR) const;
    double skillRatio() const;
    /// The sum of the row's `moreDamage` formulas.
    float extraAmount() const;
    /// Lets the scripts change the amount: the row's own hook, then the general one.
    double scripted(HookName generalHook, double amount) const;
    double askScript(const ScriptHook& hook, double amount) const;
    /// Adds what the striker's buffs give for the type of the hit's skill to `sum`.
    float addSkillTypeBonus(float sum, double amount) const;
    void showUnderAttackEffect() const;
};

void resolveDamage(const Hit& hit);

/// Lets guards, a link and protectors take their parts of the damage, and gives how much they took.
double shareDamage(const Hit& hit, double totalDamage, bool isCritical);
/// The target's teammates take a share of the damage on top.
void otherGetDamage(const Hit& hit, double totalDamage, float fraction);

void followUpDamage(const Hit& hit, HitOutcome outcome, bool isKilled);
void followUpHeal(const Hit& hit);
/// The special of the striker's skill, once for each target and round.
void applySkillSpecial(const Hit& hit);

}  // namespace velmora
