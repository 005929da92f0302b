/*
 * Divides the damage of a hit among the target's team before the target is struck. Guards come
 * first and reckon from the whole amount; a link then spreads what is left evenly, and protectors
 * take shares of what still remains. `take` applies every part and adds it to `absorbed_`, which
 * the later steps read and `shareDamage` returns. `otherGetDamage` is separate: it deals extra
 * damage to teammates and lessens nothing.
 */
#include "battle/core/hits/Hit.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/rules/Effects.h"
#include "battle/core/rules/ForEachAction.h"
#include "battle/core/rules/SpecialActions.h"

namespace velmora {
namespace {

using enum BuffSpecialAction;

class Sharing {
public:
    Sharing(const Hit& hit, double totalDamage, bool isCritical)
        : hit_(hit), target_(hit.target), total_(totalDamage), isCritical_(isCritical) {}

    double share() {
        const int heads = letGuardsTake();
        // Asking for at least one head keeps the split from dividing by zero when every guard
        // counted has died.
        if (heads > 0 && target_.frm->hasAction(LINK_ALL_MEMBER)) splitOverTeam(heads);
        if (total_ > absorbed_) letProtectorsTake();
        return absorbed_;
    }

private:
    /// Gives the number of living teammates that it came past. Guards may together take more than the whole.
    int letGuardsTake() {
        int heads = 0;
        for (RoleStateMachine* mate : target_.getTeammate()) {
            if (mate->isDie()) continue;
            ++heads;
            if (!mate->frm->hasAction(GET_DAMAGE_FOR_MEMBER)) continue;

            double part = 0;
            forEachAction(*mate->frm, GET_DAMAGE_FOR_MEMBER, [&](auto&, auto& action) {
                // Rules with a share add up: 0.3 and 0.2 of 100 make 50. A rule without one sets
                // the part to the whole.
                part = action.fieldCount() == 2 ? part + total_ * action[1].toFloat() : total_;
            });
            // A guard killed by its part is no longer there to share in the link.
            if (take(*mate, part, attackersElement())) --heads;
            stepIn(*mate);
            if (total_ <= absorbed_) break;
        }
        return heads;
    }

    void splitOverTeam(int heads) {
        // Fixed before the loop, because `absorbed_` grows with every part taken: 90 left for
        // three heads is 30 each.
        const double part = (total_ - absorbed_) / heads;
        for (RoleStateMachine* mate : target_.getTeammate()) {
            if (mate->isDie()) continue;
            take(*mate, part, AtkType::UNKNOW);
            if (hit_.striker()) underAttackSpecialAction(*mate, hit_.attacker);
        }
    }

    void letProtectorsTake() {
        forEachAction(*target_.frm, GET_DAMAGE_FOR_ONE_MEMBER, [&](const BufferModel& buff, auto& action) {
            RoleStateMachine* protector = buff.bufferFrom ? buff.bufferFrom->rsm.get() : nullptr;
            if (!protector || protector->isDie()) return;
            // Reckoned from what is left at that moment: with 100 left, two protectors at 0.5 take
            // 50 and then 25. The protector is the fighter who gave the buff.
            const double part = action.fieldCount() == 2 ? (total_ - absorbed_) * action[1].toFloat() : 0;
            take(*protector, part, attackersElement());
            stepIn(*protector);
        });
    }

    /// Tells whether the part has killed the fighter.
    bool take(RoleStateMachine& fighter, double part, AtkType element) {
        bool isKilled = false;
        if (fighter.frm->currentShield > 0) {
            isKilled = wound(fighter, fighter.frm->delShield(float(part)));
            fighter.observer().shieldChanged(fighter);
            fighter.observer().blocked(fighter);
        } else {
            isKilled = fighter.frm->delHp(part);
            const auto kind = isCritical_ ? FloatingText::Kind::CriticalHp : FloatingText::Kind::Hp;
            fighter.floatText({.kind = kind, .value = -part, .atkType = element});
        }
        if (isKilled) kill(fighter);
        // Counts the part in full, even where a shield held it.
        absorbed_ += part;
        return isKilled;
    }

    void stepIn(RoleStateMachine& guard) const {
        if (&guard != &target_) guard.observer().guardSteppedIn(guard, target_);
    }

    AtkType attackersElement() const { return hit_.attacker ? hit_.attacker->frm->getAtkType() : AtkType::UNKNOW; }

    const Hit& hit_;
    RoleStateMachine& target_;
    const double total_;
    const bool isCritical_;
    double absorbed_ = 0;
};

}  // namespace

double shareDamage(const Hit& hit, double totalDamage, bool isCritical) {
    return Sharing(hit, totalDamage, isCritical).share();
}

void otherGetDamage(const Hit& hit, double totalDamage, float fraction) {
    // Each teammate takes this same amount, undivided: 0.3 of 1000 costs every one of them 300.
    // The attacker must not be null, as the loop uses it directly.
    const double amount = fraction * totalDamage;
    for (RoleStateMachine* mate : hit.target.getTeammate()) {
        if (mate == &hit.target || mate->isDie()) continue;
        const bool isKilled = wound(*mate, amount);
        // A passing hit on the teammate, with no buff, so that it counts as a blow and shows its
        // effect.
        Hit{*mate, hit.attacker, hit.dus, hit.row, nullptr}.showUnderAttackEffect();
        attackSpecialAction(*hit.attacker, *mate, 0, nullptr);
        // The death waits until the attacker's reactions to the wound have run.
        if (isKilled) {
            kill(*mate);
            killSpecialAction(hit.dus, amount, *mate);
        }
        underAttackSpecialAction(*mate, hit.attacker);
    }
}

}  // namespace velmora
