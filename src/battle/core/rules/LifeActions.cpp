/*
 * Answers the moments at which a fighter loses HP, is about to fall, is healed or dies, using
 * buffs carried by it or by its teammates. The two functions about losing HP also take the HP from
 * before the blow, since their thresholds look at where the fighter stood. A death is seen from
 * two sides: dieSpecialAction reads the buffs of the fallen, teammateDiedSpecialAction those of
 * the living mates.
 */
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/rules/Effects.h"
#include "battle/core/rules/ForEachAction.h"
#include "battle/core/rules/SpecialActions.h"
#include "battle/core/rules/Targets.h"

// The special actions of losing and gaining HP, and of dying.
namespace velmora {
namespace {

using enum BuffSpecialAction;

/// These moments have no other party, so the first enemy stands in for it.
Fighters groupAround(RoleStateMachine& carrier, const RuleText& who) {
    const Fighters& enemies = carrier.getEnermys();
    return getRoleByType(&carrier, enemies.empty() ? nullptr : enemies.front(), RoleGroup(who.toInt()));
}

}  // namespace

void woundedSpecialAction(RoleStateMachine& fighter, double oldHp) {
    const FightRoleModel& frm = *fighter.frm;
    forEachAction(frm, LESSHP_MOREATK, [&](auto& buff, auto&) {
        fighter.floatTrigger(buff);
        // Nothing but the display happens here, so one buff is enough to show.
        return Scan::Stop;
    });
    for (RoleStateMachine* mate : fighter.getTeammate()) {
        forEachAction(*mate->frm, HP_CHANGE_PATH_TARGET_ADD_BUFF, [&](const BufferModel& buff, auto& action) {
            const float threshold = action[1].toFloat();
            // Acts only when this wound crosses the threshold. With 0.5 and 1000 maximum HP, a
            // drop from 600 to 400 grants the buff and a further one to 300 does not.
            if (frm.hpPrecent() >= threshold || oldHp / frm.hpMax() < threshold) return;
            for (RoleStateMachine* receiver : groupAround(*mate, action[2])) {
                grantBuff(*receiver, action[3].toInt(), causedBy(receiver, receiver, buff.fsmm));
                receiver->floatTrigger(buff);
            }
        });
    }
}

// Only decides whether a buff averts death; HP is not changed here.
bool lastChanceSpecialAction(RoleStateMachine& fighter, double oldHp) {
    const FightRoleModel& frm = *fighter.frm;
    const auto anySaves = [&](BuffSpecialAction code, auto saves) {
        bool isSaved = false;
        forEachAction(frm, code, [&](const BufferModel& buff, const RuleText& action) {
            // A text with more or fewer fields than two saves nobody.
            isSaved = action.fieldCount() == 2 && saves(action[1].toFloat());
            if (isSaved) fighter.floatTrigger(buff);
            return isSaved ? Scan::Stop : Scan::GoOn;
        });
        return isSaved;
    };
    // The second code is asked only if the first fails. It looks at the HP before the blow: with a
    // threshold of 0.3, a fighter that had 400 of 1000 is saved and one that had 200 is not.
    return anySaves(HPTOZERO_BACKTOONE, [&](float chance) { return chance >= frm.rand(); }) ||
           anySaves(HP_MORE_THAN_NO_DIE, [&](float threshold) { return oldHp / frm.hpMax() > threshold; });
}

void healedSpecialAction(RoleStateMachine& fighter) {
    // A buff that heals as it lands would otherwise call for itself without end.
    if (std::exchange(fighter.isAnsweringHeal, true)) return;
    forEachAction(*fighter.frm, HP_ADD_TARGET_ADD_BUFF, [&](const BufferModel& buff, auto& action) {
        for (RoleStateMachine* receiver : groupAround(fighter, action[1]))
            grantBuff(*receiver, action[2].toInt(), causedBy(&fighter, receiver, buff.fsmm));
        fighter.floatTrigger(buff);
    });
    // Errors from a bad action are caught in forEachAction, so they do not leave the flag set,
    // which would silence this fighter's later heals.
    fighter.isAnsweringHeal = false;
}

void dieSpecialAction(RoleStateMachine& fallen) {
    constexpr int kOwnSide = 1;
    const FightRoleModel& frm = *fallen.frm;
    // Without an heir the buffs have nowhere to go and the scan is skipped.
    if (RoleStateMachine* heir = weakestOf(fallen.getTeammate()))
        forEachAction(frm, BUFF_CAN_MOVE_TO_HP_MIN, [&](auto& buff, auto&) { putBuff(*heir, buff.buffId, buff.dus); });

    forEachAction(frm, DIE_ADD_BUFF_TO_SOME_ONE, [&](auto& buff, auto& action) {
        const Fighters group = getRoleByType(&fallen, nullptr, RoleGroup(action[1].toInt()));
        const Fighters receivers = filterRole(group, action[2].text());
        for (RoleStateMachine* receiver : receivers)
            grantBuff(*receiver, action[3].toInt(), causedBy(&fallen, receiver));
        // Shown only if the filter left somebody to receive the buff.
        if (!receivers.empty()) fallen.floatTrigger(buff);
    });
    forEachAction(frm, DIE_CHANGE_MP, [&](auto& buff, auto& action) {
        // A 1 means the team of the fallen; any other number means the enemy's.
        changeMp(action[1].toInt() == kOwnSide ? *frm.ownTeam : *frm.enermyTeam(), action[2].toInt());
        fallen.floatTrigger(buff);
    });
}

void teammateDiedSpecialAction(RoleStateMachine& fallen) {
    for (RoleStateMachine* mate : fallen.getTeammate()) {
        if (mate->isDie()) continue;
        // Runs anew at each death, so the number of grants follows the number of fallen mates.
        forEachAction(*mate->frm, MORE_DIE_MEMBER_MORE_BUFFER, [&](auto& buff, auto& action) {
            grantBuff(*mate, action[1].toInt(), causedBy(mate, mate));
            mate->floatTrigger(buff);
        });
    }
}

}  // namespace velmora
