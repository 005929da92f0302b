/*
 * Carries out what buffs do when a fight starts, when a fighter is summoned, and when a turn
 * starts or ends. Each function goes through a fighter's buffs of one kind with `forEachAction`
 * and reads the numbers from the action's fields; a visitor that returns `Scan::Stop` lets only
 * the first buff that succeeds take effect. A chance succeeds when the draw lies below it. MP goes
 * to the fighter's team, whereas buffs and healing go to single fighters.
 */
#include "battle/core/Battle.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/rules/Effects.h"
#include "battle/core/rules/ForEachAction.h"
#include "battle/core/rules/SpecialActions.h"
#include "battle/core/rules/Targets.h"
#include "foundation/config/ConfigManager.h"
#include "platform/base/Numbers.h"

// The special actions of the fight's start and of a turn's start and end.
namespace velmora {
namespace {

using enum BuffSpecialAction;

/// The fields of "code_who_filter_buff".
constexpr int kFilteredForm = 4;
/// A regeneration heals at most this share of its granter's attack.
constexpr double kRegenerationCap = 0.4;

void putOnAll(RoleStateMachine& source, const Fighters& receivers, int buffId) {
    for (RoleStateMachine* receiver : receivers)
        putBuff(*receiver, buffId, causedBy(&source, receiver));
}

// Field 1 names the group as seen from the source, field 2 narrows it and field 3 is the buff. No
// other party is passed, so the group `Other` is empty here.
void putOnFiltered(RoleStateMachine& source, const RuleText& action) {
    const Fighters group = getRoleByType(&source, nullptr, RoleGroup(action[1].toInt()));
    putOnAll(source, filterRole(group, action[2].text()), action[3].toInt());
}

void regenerate(RoleStateMachine& fighter, const BufferModel& buff, float ratio) {
    double amount = fighter.frm->hpMax() * ratio;
    // The test for 0 guards the division below. A buff without a known granter heals the full
    // amount.
    if (amount != 0 && buff.dus && buff.dus->from) {
        const double size = std::abs(float(amount));
        // Dividing by the size leaves only the sign. With 1000 full HP, a ratio of 0.2 and a
        // granter's attack of 300, the 200 is cut to 0.4 * 300 = 120.
        amount = amount / size * std::min(kRegenerationCap * buff.dus->from->frm->finalAtk(), size);
    }
    heal(fighter, amount);
}

void grantAtRoundEnd(RoleStateMachine& fighter) {
    const FightRoleModel& frm = *fighter.frm;
    forEachAction(frm, ROUND_END_GET_BUFF, [&](const BufferModel& buff, const RuleText& action) {
        // Field 1 is "chance;buff;count": "0.3;1001;2" grants buff 1001 twice when the draw is
        // below 0.3, and "0.3;1001" grants it once.
        const RuleText& terms = action[1];
        // A draw equal to the chance fails, so a chance of 0 fails even against a draw of 0.
        if (terms.value(0).toFloat() <= frm.rand()) return Scan::GoOn;
        const int buffId = terms.value(1).toInt();
        // A return attack must not arm the next one.
        if (frm.is79BuffSpecialRound && tables().buffDic.at(buffId)->specialAction.starts_with("79_"))
            return Scan::GoOn;

        const Cause cause = causedBy(&fighter, &fighter);
        for (int left = terms.split(';').size() > 2 ? terms.value(2).toInt() : 1; left > 0; --left)
            grantBuff(fighter, buffId, cause);
        fighter.floatTrigger(buff);
        return Scan::Stop;
    });
}

/// What a teammate makes of the normal attack with which `actor` has just ended its turn.
void followNormalAttack(RoleStateMachine& mate, RoleStateMachine& actor, RoleStateMachine& target) {
    FightRoleModel& frm = *mate.frm;
    // This scan and the next stop separately, so one normal attack can both make the teammate act
    // again and fill its bar.
    forEachAction(frm, TEAMMEMBER_NORMAL_ATK_I_NORMAL_ATK, [&](const BufferModel& buff, const RuleText& action) {
        if (action[1].toFloat() <= frm.rand()) return Scan::GoOn;
        mate.ActionAgain();
        frm.assistFor = target;
        mate.floatTrigger(buff);
        return Scan::Stop;
    });
    forEachAction(frm, TEAMMEMEBER_NORMAL_ATK_I_ACTION, [&](const BufferModel& buff, const RuleText& action) {
        constexpr int kFullBar = FightSceneModel::FIGHT_ACT_BAR_LEN;
        if (action[1].toFloat() <= frm.rand()) return Scan::GoOn;
        // A third field of 0.25 adds a quarter of the full bar, cut to a whole number.
        frm.addActBar(truncateToInt(action[2].toFloat() * float(kFullBar)));
        // It is the actor that gains the turn; the teammate joins the queue when the bars next move.
        FightSceneModel& scene = mate.battle.model;
        // Read after the addition, so a bar that has only now become full counts.
        if (frm.currentPosition == kFullBar && !scene.isInAct(actor)) scene.addActAtEnd(actor);
        mate.floatTrigger(buff);
        return Scan::Stop;
    });
}

}  // namespace

void FightStartSpecialAction(RoleStateMachine& fighter) {
    forEachAction(*fighter.frm, FIGHT_START_ADD_BUFF, [&](auto& buff, auto& action) {
        // Four fields choose the receivers by group and filter; with any other number the buff in
        // field 1 goes to the whole team.
        if (action.fieldCount() == kFilteredForm) {
            putOnFiltered(fighter, action);
        } else {
            putOnAll(fighter, fighter.getTeammate(), action[1].toInt());
        }
        fighter.floatTrigger(buff);
    });
    showInit(fighter);
}

void FightStartSpecialActionSecond(RoleStateMachine& fighter) {
    forEachAction(*fighter.frm, FIGHT_START_ADD_BUFF_SECOND, [&](auto& buff, auto& action) {
        if (action.fieldCount() == kFilteredForm) putOnFiltered(fighter, action);
        fighter.floatTrigger(buff);
    });
}

void showInit(RoleStateMachine& fighter) {
    const FightRoleModel& frm = *fighter.frm;
    // Both kinds of buff add to one sum, so the team's MP changes once, and not at all when gains
    // and losses cancel out.
    int mp = 0;
    forEachAction(frm, FIGHT_START_MP_CHANGE, [&](auto& buff, auto& action) {
        mp += action[1].toInt();
        fighter.floatTrigger(buff);
    });
    forEachAction(frm, FIGHT_START_MP_CHANGE_MORE, [&](auto& buff, auto& action) {
        mp += action[1].toInt();
        fighter.floatTrigger(buff);
        // For "code_2_0.5_1" the team gets 2 MP in any case and 1 more when the draw is below 0.5.
        if (frm.rand() < action[2].toFloat()) mp += action[3].toInt();
    });
    if (mp != 0) changeMp(*frm.ownTeam, mp);

    forEachAction(frm, FIGHT_START_HAVE_ROLE_GET_BUFF, [&](auto&, auto& action) {
        // One grant for each living teammate that passes the filter. They are counted before the
        // first grant, so the buff cannot alter its own count.
        for (auto heads = filterRole(living(fighter.getTeammate()), action[2].text()).size(); heads > 0; --heads)
            grantBuff(fighter, action[3].toInt(), causedBy(&fighter, &fighter));
    });
}

void summonSpecialAction(RoleStateMachine& summoned) {
    for (RoleStateMachine* mate : summoned.getTeammate()) {
        forEachAction(*mate->frm, SUMMON_CHECK_MEMBER_BUFF_ADD_BUFF, [&](auto& buff, auto& action) {
            grantBuff(summoned, action[1].toInt(), causedBy(mate, &summoned));
            mate->floatTrigger(buff);
            // Ends the scan of this teammate only: the loop goes on, and each of the others can
            // still give one buff.
            return Scan::Stop;
        });
    }
}

void roundStartSpecialAction(RoleStateMachine& fighter) {
    FightRoleModel& frm = *fighter.frm;
    forEachAction(frm, ROUND_START_GET_MP, [&](auto& buff, auto& action) {
        changeMp(*frm.ownTeam, action[1].value(1).toInt());
        fighter.floatTrigger(buff);
    });
    forEachAction(frm, ROUND_START_LESS_HP_ADD_HP, [&](auto& buff, auto& action) {
        // With "0.5;0.1" a fighter at exactly half its HP gets nothing, while one at 0.4 regains
        // up to a tenth of its full HP.
        if (frm.hpPrecent() >= action[1].value(0).toFloat()) return;
        regenerate(fighter, buff, action[1].value(1).toFloat());
        fighter.floatTrigger(buff);
    });
    forEachAction(frm, ROUND_START_SHIELD_LESS_ADD, [&](auto& buff, auto& action) {
        // Without a maximum there is no share to work out, and the division is skipped. With
        // "0.3;0.2", a shield of 100 out of 500 has a share of 0.2 and grows by 100.
        if (frm.shieldMax() == 0 || frm.currentShield / frm.shieldMax() >= action[1].value(0).toFloat()) return;
        frm.currentShield += float(frm.shieldMax() * action[1].value(1).toFloat());
        fighter.observer().shieldChanged(fighter);
        fighter.floatTrigger(buff);
    });
    forEachAction(frm, ROUND_START_ADD_BUFF, [&](auto& buff, auto& action) {
        const int every = action.fieldCount() > 2 ? action[2].toInt() : 1;
        // A third field of 3 acts in rounds 3, 6 and 9, and a missing one in every round. 0 stands
        // for round 0 only and has to be kept away from the remainder.
        if ((every == 0 ? frm.currentRound : frm.currentRound % every) != 0) return;
        putBuff(fighter, action[1].toInt(), causedBy(&fighter, &fighter));
        fighter.floatTrigger(buff);
    });
}

void roundEndSpecialAction(RoleStateMachine& fighter) {
    const FightRoleModel& frm = *fighter.frm;
    forEachAction(frm, ROUND_END_ACTION_AGAIN, [&](BufferModel& buff, const RuleText& action) {
        // After acting in round 5 the buff rests in round 6 and may act again in round 7. The gap
        // is tested first, so a resting buff makes no draw.
        if (frm.currentRound - buff.specialLastRound <= 1 || action[1].toFloat() <= frm.rand()) return Scan::GoOn;
        buff.specialLastRound = frm.currentRound;
        fighter.ActionAgain();
        fighter.floatTrigger(buff);
        return Scan::Stop;
    });
    grantAtRoundEnd(fighter);

    RoleStateMachine* target = frm.selectTarget.get();
    // Teammates answer only a normal attack whose target is still alive, since their own attack
    // would go to that same target.
    if (frm.selectSkill && frm.selectSkill->is(SkillType::NORMAL_SKILL) && target && !target->isDie()) {
        for (RoleStateMachine* mate : fighter.getTeammate())
            if (mate != &fighter && !mate->isDie()) followNormalAttack(*mate, fighter, *target);
    }
    fighter.doHpTimeBuff();
}

}  // namespace velmora
