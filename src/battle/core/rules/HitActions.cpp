/*
 * Answers the moments of a blow with the effects of the buffs that the fighters carry. The
 * functions that give a number only add up what the buffs contribute, while the others change HP,
 * MP, shields, bars, buffs or turns at once. The buffs are picked by their code through trigger or
 * forEachAction, which hand over the text to read. Effects can set off others: attackSpecialAction
 * may splash, a splash that kills calls killSpecialAction, and that one wounds further fighters
 * without calling itself again.
 */
#include <deque>

#include "battle/core/Battle.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/rules/Effects.h"
#include "battle/core/rules/ForEachAction.h"
#include "battle/core/rules/SpecialActions.h"
#include "battle/core/rules/Targets.h"

// The special actions of dealing, taking and dodging a blow.
namespace velmora {
namespace {

using enum BuffSpecialAction;

/// Calls `act` for each of the carrier's buffs of that code, and floats those for which it gives true.
template <class Act>
void trigger(RoleStateMachine& carrier, BuffSpecialAction code, Act act) {
    forEachAction(*carrier.frm, code, [&](const BufferModel& buff, const RuleText& action) {
        if (act(action)) carrier.floatTrigger(buff);
    });
}

/// The first buff whose chance comes up gives its carrier another turn.
void actAgainByChance(RoleStateMachine& carrier, BuffSpecialAction code) {
    forEachAction(*carrier.frm, code, [&](const BufferModel& buff, const RuleText& action) {
        if (action[1].toFloat() <= carrier.frm->rand()) return Scan::GoOn;
        carrier.ActionAgain();
        carrier.floatTrigger(buff);
        // Ends the scan, so a fighter with several such buffs gets at most one extra turn from a
        // call.
        return Scan::Stop;
    });
}

// Field 1 holds the chance and then the amount. The sign lets the same text format serve for gain
// and loss: an amount of 2 with sign -1 takes 2 from the team passed in, which may be the other
// side's.
void changeMpByChance(RoleStateMachine& attacker, BuffSpecialAction code, TeamModel& team, int sign) {
    trigger(attacker, code, [&](const RuleText& action) {
        if (action[1].value(0).toFloat() <= attacker.frm->rand()) return false;
        changeMp(team, sign * action[1].value(1).toInt());
        return true;
    });
}

// For each such buff of the attacker, passes one of its other buffs, picked at random, to the
// target: a helpful one to anybody, a harmful one only to a fighter of its own side.
void passBuffOn(RoleStateMachine& attacker, RoleStateMachine& target) {
    enum Passes { kHelpful = 1, kHarmfulToAllies };
    FightRoleModel& frm = *attacker.frm;
    forEachAction(frm, ATTACK_BUFF_TRANS_TO_TARGET, [&](const BufferModel& buff, const RuleText& action) {
        const int passes = action[1].toInt(), keptId = action[2].toInt();
        if (passes != kHelpful && passes != kHarmfulToAllies) return;
        // A copy, since the erasing below must narrow the choice without taking anything from the
        // fighter.
        BuffList movable = frm.buffers();
        std::erase_if(movable, [&](const BuffPtr& held) {
            // The buff that carries this action stays, as does the id that the rule holds back, so
            // the effect cannot give itself away.
            return held.get() == &buff || held->buffId == keptId ||
                   !held->is(passes == kHelpful ? BuffKind::Helpful : BuffKind::Harmful);
        });
        if (movable.empty()) return;

        const BuffPtr picked = movable[attacker.battle.random.asideBelow(int(movable.size()))];
        if (passes == kHarmfulToAllies && target.frm->isLeft != frm.isLeft) return;
        frm.removeBuffer(picked);
        // Only the id and the cause are passed, not the picked object as in a steal, so the rounds
        // it had left are not handed on.
        putBuff(target, picked->buffId, picked->dus);
    });
}

void splash(RoleStateMachine& target, const RuleText& action, double totalDamage, const Cause& dus) {
    constexpr int kEverybody = 9;
    const double amount = action[1].toFloat() * totalDamage;
    // Without a third field up to 9 mates are hit; a written 0 or a negative number still allows
    // one.
    const std::size_t count = std::max(1, action.fieldCount() > 2 ? action[2].toInt() : kEverybody);

    std::deque<RoleStateMachine*> shuffled;
    for (RoleStateMachine* mate : target.getTeammate()) {
        if (mate == &target || mate->isDie()) continue;
        // Adding each mate at a random end varies who is left once the list is cut.
        shuffled.insert(target.frm->rand() > 0.5f ? shuffled.end() : shuffled.begin(), mate);
    }
    // Takes the smaller of the two sizes, because growing the deque would fill it with null
    // pointers.
    shuffled.resize(std::min(shuffled.size(), count));
    for (RoleStateMachine* mate : shuffled) {
        // Asked again although the dead were left out above: the kill effects of an earlier mate
        // may have felled this one.
        if (mate->isDie() || !wound(*mate, amount)) continue;
        kill(*mate);
        killSpecialAction(dus, amount, *mate);
    }
}

void strikeBack(RoleStateMachine& target, RoleStateMachine& attacker) {
    const FightRoleModel& frm = *target.frm;
    forEachAction(frm, UNDER_ATTACK_DAMAGE_ENERMY_WITH_EFFECT, [&](auto& buff, auto& action) {
        // An attacker that fell to an earlier buff's blow is not struck again.
        if (action[2].toFloat() < frm.rand() || attacker.isDie()) return;
        target.floatTrigger(buff);
        const bool isFatal = wound(attacker, frm.finalAtk() * action[1].toFloat());
        // The answer of the wound is kept so that the effect is reported before the kill.
        attacker.observer().effectPlayed(attacker, std::string(action.from(4)), action[3].toFloat());
        if (isFatal) kill(attacker);
    });
    // Reported once however many buffs struck, and also if no roll came up.
    if (frm.hasAction(UNDER_ATTACK_DAMAGE_ENERMY_WITH_EFFECT)) target.observer().struckBack(target);
}

void grantForDodge(RoleStateMachine& target, RoleStateMachine* attacker) {
    if (!target.frm->hasAction(MISS_ADD_BUFF)) return;
    const Cause cause = causedBy(&target, &target);
    forEachAction(*target.frm, MISS_ADD_BUFF, [&](const BufferModel& buff, const RuleText& action) {
        // Both trailing fields may be missing; the group is then Self and the hero type "0".
        const auto who = action.fieldCount() > 2 ? RoleGroup(action[2].toInt()) : RoleGroup::Self;
        const std::string heroType = action.fieldCount() > 3 ? action[3].text() : "0";
        for (RoleStateMachine* receiver : getRoleByType(&target, attacker, who, heroType)) {
            grantBuff(*receiver, action[1].toInt(), cause);
            receiver->floatTrigger(buff);
        }
    });
}

}  // namespace

float getMoreMiss(RoleStateMachine& from, RoleStateMachine& target) {
    // Counts from 0 with below first, unlike the modes of moreDamageSpecialAction, where 1 is
    // above and 2 is below, so the two enums cannot be merged.
    enum Mode { kBelow, kAbove };
    float sum = 0;
    forEachAction(*from.frm, LESS_HP_TARGET_LESS_MISS, [&](auto&, auto& action) {
        const double share = target.frm->hpPrecent(), threshold = action[1].toFloat();
        const int mode = action[3].toInt();
        // Neither mode applies at exactly the threshold. With threshold 0.5, mode 0 and 0.2 to
        // add, a target at 0.3 of its HP adds 0.2, and a second such buff makes it 0.4.
        if ((mode == kBelow && share < threshold) || (mode == kAbove && share > threshold)) sum += action[2].toFloat();
    });
    return sum;
}

// Gives how many buffs have their condition met, not just whether one has, so several that apply
// at once add up.
int getMoreCriticalSpecialAction(RoleStateMachine& from, RoleStateMachine& target) {
    int count = 0;
    // Gives its argument back so that trigger shows just the buffs that were counted.
    const auto counted = [&](bool forces) {
        count += forces;
        return forces;
    };
    trigger(from, ATTACK_CRITICAL_SUER,
            [&](auto& action) { return counted(action[1].toFloat() > target.frm->hpPrecent()); });
    trigger(from, ATTACK_CRITICAL_MY_HP_LOW,
            [&](auto& action) { return counted(action[1].toFloat() > from.frm->hpPrecent()); });
    trigger(from, HAVE_BUFF_CRITICAL_SURE,
            [&](auto& action) { return counted(target.frm->haveBuffGroup(action[1].text())); });
    return count;
}

float moreDamageSpecialAction(RoleStateMachine& from, RoleStateMachine& target) {
    enum Mode { kAbove = 1, kBelow };
    float bonus = 0;
    trigger(from, ATTACK_LESS_HP_MORE_DAMAGE, [&](const RuleText& action) {
        // Field 1 holds mode, threshold and bonus. Mode 2, threshold 0.5 and bonus 0.3 give 0.3
        // against a target at 0.4 of its HP; an ATTACK_MORE_DAMAGE buff of 0.1 then raises the sum
        // to 0.4.
        const int mode = action[1].value(0).toInt();
        const double share = target.frm->hpPrecent(), threshold = action[1].value(1).toFloat();
        const bool applies = (mode == kAbove && share > threshold) || (mode == kBelow && share < threshold);
        if (applies) bonus += action[1].value(2).toFloat();
        return applies;
    });
    trigger(from, ATTACK_MORE_DAMAGE, [&](const RuleText& action) {
        bonus += action[1].toFloat();
        return true;
    });
    return bonus;
}

float criticalMoreDamageSpecialAction(RoleStateMachine& from, RoleStateMachine& target) {
    float bonus = 0;
    // Both codes keep the bonus as the second value of field 1; the first value is a buff group
    // for one and a chance for the other.
    const auto added = [&](bool applies, const RuleText& action) {
        if (applies) bonus += action[1].value(1).toFloat();
        return applies;
    };
    trigger(from, CRITICAL_BUFF_MORE_DAMAGE,
            [&](auto& action) { return added(target.frm->haveBuffGroup(action[1].value(0).text()), action); });
    trigger(from, CRITICAL_MORE_DAMAGE,
            [&](auto& action) { return added(action[1].value(0).toFloat() > from.frm->rand(), action); });
    return bonus;
}

void attackSpecialAction(RoleStateMachine& attacker, RoleStateMachine& target, double totalDamage, const Cause& dus) {
    changeMpByChance(attacker, ATTACK_GET_MP, *attacker.frm->ownTeam, 1);
    changeMpByChance(attacker, ATTACK_DEL_ENERMY_MP, *target.frm->ownTeam, -1);
    passBuffOn(attacker, target);
    // MP and buffs have been dealt with by now, even for a blow without damage; only the splash
    // needs damage to share out.
    if (totalDamage < 1) return;
    trigger(attacker, ATTACK_ENEMY_HURT_OTHER, [&](const RuleText& action) {
        splash(target, action, totalDamage, dus);
        return true;
    });
}

void killSpecialAction(const Cause& dus, double totalDamage, RoleStateMachine& fallen) {
    // Damage without a known source has no killer to reward.
    if (!dus || !dus->from) return;
    RoleStateMachine& killer = *dus->from;
    const FightRoleModel& frm = *killer.frm;
    // Shows the buff after its effect, so an action that throws is logged by forEachAction and not
    // shown as having worked.
    const auto always = [&](BuffSpecialAction code, auto act) {
        forEachAction(frm, code, [&](const BufferModel& buff, const RuleText& action) {
            act(action);
            killer.floatTrigger(buff);
        });
    };

    always(KILL_GET_N_MP, [&](auto& action) { changeMp(*frm.ownTeam, action[1].toInt()); });
    always(KILL_GET_N_HP, [&](auto& action) { heal(killer, frm.hpMax() * action[1].toFloat()); });
    always(KILL_ENERMY_HURT_OTHER, [&](auto& action) {
        // The total is the caller's figure: a splash of 500 that kills passes on 500, so a
        // fraction of 0.2 deals 100 to each living mate of the fallen.
        for (RoleStateMachine* mate : fallen.getTeammate())
            if (mate != &fallen && !mate->isDie() && wound(*mate, action[1].toFloat() * totalDamage)) kill(*mate);
    });
    actAgainByChance(killer, KILL_ENERMY_ACTION_AGAIN);
    always(KILL_ADD_BUFF, [&](auto& action) {
        for (RoleStateMachine* receiver : getRoleByType(&killer, &fallen, RoleGroup(action[1].toInt())))
            grantBuff(*receiver, action[2].toInt(), dus);
    });
    always(KILL_GET_N_MP_AND_GAILV_M_MP, [&](auto& action) {
        changeMp(*frm.ownTeam, action[1].toInt());
        // The first gain is certain and this one comes on top: fields of 1, 0.5 and 2 ask for 1
        // MP, or 3 in all when the roll succeeds.
        if (action[2].toFloat() > frm.rand()) changeMp(*frm.ownTeam, action[3].toInt());
    });
}

void underCriticalSpecialAction(RoleStateMachine& target) {
    FightRoleModel& frm = *target.frm;
    trigger(target, UNDER_CRITICAL_N_SHIELD, [&](const RuleText& action) {
        // Capped at the maximum: at 80 of 100, a fraction of 0.5 gives 100 and not 130.
        frm.currentShield = float(std::min(frm.currentShield + action[1].toFloat() * frm.shieldMax(), frm.shieldMax()));
        target.observer().shieldChanged(target);
        return true;
    });
}

void underAttackSpecialAction(RoleStateMachine& target, RoleStateMachine* attacker) {
    FightRoleModel& frm = *target.frm;
    trigger(target, UNDER_ATTACK_ADD_BUFF, [&](const RuleText& action) {
        if (action[1].toFloat() <= frm.rand()) return false;
        for (RoleStateMachine* receiver : getRoleByType(&target, attacker, RoleGroup(action[3].toInt())))
            if (!receiver->isDie()) grantBuff(*receiver, action[2].toInt(), causedBy(&target, receiver));
        return true;
    });
    // The buffs above also answer damage that has no attacker; what follows needs somebody to
    // strike at.
    if (!attacker) return;

    // An extra action provokes no counter-attack, or two such fighters would never stop.
    if (!attacker->frm->assistFor) {
        trigger(target, UNDER_ATTACK_ATTACK_BACK, [&](const RuleText& action) {
            if (action[1].toFloat() < frm.rand()) return false;
            target.ActionAgain();
            // Marks the coming turn as an answer to this attacker. The check above reads that mark
            // when the answering blow lands, so the other side does not answer in turn.
            frm.assistFor = attacker;
            return true;
        });
    }
    const SkillPtr& skill = attacker->frm->selectSkill;
    // Only a melee skill is struck back at, and an attacker with no skill selected provokes
    // nothing here.
    if (skill && skill->isMelee() && !frm.isXuanYun()) strikeBack(target, *attacker);
}

void missAddBuff(RoleStateMachine& target, RoleStateMachine* attacker) {
    grantForDodge(target, attacker);
    trigger(target, MISS_ACT_BAR_CHANGE, [&](const RuleText& action) {
        for (RoleStateMachine* fighter : getRoleByType(&target, attacker, RoleGroup(action[1].toInt())))
            shiftActionBar(*fighter, action[2].toFloat());
        return true;
    });
    trigger(target, MISS_RECOVER_HP, [&](const RuleText& action) {
        // Whole points only: 0.1 of 1234 HP heals 123.
        heal(target, std::trunc(target.frm->hpMax() * action[1].toFloat()));
        return true;
    });
}

void blockSpecialAction(RoleStateMachine& target) {
    actAgainByChance(target, BLOCK_ACTION_IMMEDITALY);
}

}  // namespace velmora
