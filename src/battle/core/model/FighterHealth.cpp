/*
 * Applies damage and healing to a fighter and remembers who hurt it. delHp and addhp accept either
 * sign, keep HP between 0 and hpMax(), and run the special-action hooks only while rsm is set. At
 * zero HP, lastChanceSpecialAction may leave 1 HP; then hpEmptied is not called and delHp returns
 * false.
 */
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/rules/SpecialActions.h"

namespace velmora {

bool FightRoleModel::delHp(double value) {
    if (ownTeam) (value > 0 ? ownTeam->myGotDamage : ownTeam->myHpRecv) += value;
    const double oldHp = currentHp;
    currentHp -= value;
    if (rsm && value > 0 && currentHp > 0) woundedSpecialAction(*rsm, oldHp);

    currentHp = currentHp <= 0 ? 0 : std::min(currentHp, hpMax());
    if (rsm && currentHp == 0) {
        if (lastChanceSpecialAction(*rsm, oldHp)) {
            currentHp = 1;
        } else {
            rsm->observer().hpEmptied(*rsm);
        }
    }
    if (rsm && value < 0) healedSpecialAction(*rsm);
    return currentHp == 0;
}

bool FightRoleModel::addhp(double value) {
    if (value > 0) value *= 1 + getReDamageRev();
    if (ownTeam) (value > 0 ? ownTeam->myHpRecv : ownTeam->myGotDamage) += value;
    currentHp = std::max(std::min(currentHp + value, hpMax()), 0.0);
    if (rsm && value > 0) healedSpecialAction(*rsm);
    return currentHp == hpMax();
}

// Returns the damage that the shield could not take: 30 shield against 50 leaves 0 and returns 20.
// A negative amount adds shield, up to shieldMax().
float FightRoleModel::delShield(float del) {
    currentShield -= del;
    if (currentShield < 0) return -std::exchange(currentShield, 0.f);
    if (currentShield > shieldMax()) currentShield = float(shieldMax());
    return 0;
}

void FightRoleModel::setLastDamage(RoleStateMachine* attacker, float damage) {
    lastAttacker = attacker;
    lastDamage = damage;
    lastUnderAtkRound = currentRound;
    // A living record holder gives way only to a larger hit, a dead one to any.
    if (!lastBiggestDamager || lastBiggestDamager->isDie() || damage > _lastBiggestDamage) {
        lastBiggestDamager = attacker;
        _lastBiggestDamage = damage;
    }
}

}  // namespace velmora
