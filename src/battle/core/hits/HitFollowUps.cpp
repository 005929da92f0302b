/*
 * Applies what a hit sets off besides its amount: the row's buffs and condition, the buffs that
 * both fighters carry for such moments, shifts of the action bar and the special of the skill.
 * `followUpDamage` and `followUpHeal` run after the amount has been dealt, in an order where the
 * row's condition can see whether its buffs took hold. `applySkillSpecial` comes after them. The
 * helpers that use the attacker directly are called only for a striker.
 */
#include "battle/core/hits/Hit.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/machine/RoleState_SkillAttack.h"
#include "battle/core/rules/Effects.h"
#include "battle/core/rules/ForEachAction.h"
#include "battle/core/rules/Targets.h"

namespace velmora {
namespace {

using enum BuffSpecialAction;

/// When an `ATTACK_GAILV_ADD_BUFF` buff tries its list, and on whom.
enum class ChanceBuff { SelfOnHit = 1, TargetOnHit, SelfOnHeal, SelfWhenHit, AttackerWhenHit };

bool addRowBuffs(const Hit& hit) {
    return addBuff(*hit.target.frm, hit.row.addBuff, hit.dus, {.useSkillLevelChange = true});
}

void tryList(const std::string& list, RoleStateMachine& source, RoleStateMachine& receiver, SkillPtr skill = nullptr) {
    // The cause names the carrier of the list as the source, not the cause of the hit.
    if (!list.empty()) addBuff(*receiver.frm, list, causedBy(&source, &receiver, std::move(skill)));
}

/// `receiverOf` gives whom an entry of that kind is for at this moment, or null.
template <class ReceiverOf>
void tryChanceBuffs(RoleStateMachine& carrier, ReceiverOf receiverOf) {
    forEachAction(*carrier.frm, ATTACK_GAILV_ADD_BUFF, [&](const BufferModel& buff, const RuleText& action) {
        // The first group of the rule holds the kind in field 1, and the second names the list. A
        // kind that the caller does not handle gets null and is passed over.
        if (RoleStateMachine* receiver = receiverOf(ChanceBuff(action.value(0)[1].toInt())))
            tryList(action.value(1).text(), carrier, *receiver, buff.fsmm);
    });
}

void runRowCondition(const Hit& hit, const HitOutcome& outcome) {
    RoleStateMachine* const targets[] = {&hit.target};
    if (!IsTrigger(hit.row.condition, *hit.attacker, targets, outcome)) return;
    // Left on the whole use of the skill, and not reset when the condition fails for a later
    // target.
    if (RoleState_SkillAttack* use = hit.use()) use->outcome.damageConditionSuccess = true;
    DoBuffAction(hit.row.buffChange, *hit.attacker, targets);
    ActionBarChange(hit.row.actionBarChange, *hit.attacker, targets);
}

/// Once in each of the attacker's rounds.
void addBuffToMe(const Hit& hit) {
    if (!hit.attacker || hit.row.addBuffToMe.empty()) return;
    FightRoleModel& frm = *hit.attacker->frm;
    // Stores the current round while reading the last one, so of several hits in round 3 only the
    // first finds another number and goes on. Ticks count too, as any attacker will do.
    if (std::exchange(frm.lastAddBuffToMeRount, frm.currentRound) == frm.currentRound) return;

    const RuleText& rule = RuleText::of(hit.row.addBuffToMe);
    // Mode 1 gives the buffs to the attacker, mode 2 to its team; another mode gives none, though
    // the round is already marked as used.
    const std::string& mode = rule.piece(':', 0).text();
    if (mode == "1") addBuff(frm, rule.piece(':', 1).text(), hit.dus);
    if (mode == "2")
        for (RoleStateMachine* mate : hit.attacker->getTeammate())
            addBuff(*mate->frm, rule.piece(':', 1).text(), hit.dus);
}

void addPassiveBuffs(const Hit& hit, bool isKilled) {
    RoleStateMachine &attacker = *hit.attacker, &target = hit.target;
    // Asked anew each time, as the buffs given in between may change whether the attacker lives.
    // The target's state is settled once, from `isKilled`.
    const auto livingAttacker = [&] { return attacker.isDie() ? nullptr : &attacker; };
    RoleStateMachine* const survivor = isKilled ? nullptr : &target;

    if (livingAttacker()) tryList(attacker.frm->_my_addto_my, attacker, attacker);
    if (survivor) addBuff(*target.frm, attacker.frm->_my_addto_enermy, hit.dus);
    tryList(target.frm->_other_addto_enermy, target, attacker);
    tryChanceBuffs(attacker, [&](ChanceBuff kind) {
        return kind == ChanceBuff::SelfOnHit ? livingAttacker() : kind == ChanceBuff::TargetOnHit ? survivor : nullptr;
    });
    // Runs for a killed target too: it gets nothing itself any more, but its buffs can still reach
    // a living attacker.
    tryChanceBuffs(target, [&](ChanceBuff kind) {
        if (kind == ChanceBuff::SelfWhenHit) return survivor;
        return kind == ChanceBuff::AttackerWhenHit ? livingAttacker() : nullptr;
    });
}

void shiftBarsForBuffs(RoleStateMachine& attacker, RoleStateMachine& target) {
    forEachAction(*attacker.frm, ATTACK_BUFF_ACT_ADD, [&](auto& buff, auto& action) {
        // The bars move only if the target carries the buff named in field 1; field 2 picks the
        // group whose bars move and field 3 says how far.
        if (!target.frm->haveBuff(action[1].text())) return;
        for (RoleStateMachine* fighter : getRoleByType(&attacker, &target, RoleGroup(action[2].toInt())))
            shiftActionBar(*fighter, action[3].toFloat());
        attacker.floatTrigger(buff);
    });
}

void addSkillTypeBuffs(const Hit& hit) {
    forEachAction(*hit.attacker->frm, ATTACK_TYPE_ADD_BUFF, [&](auto& buff, auto& action) {
        // Relies on the caller having checked that the hit comes from a skill.
        if (!hit.dus->fskillModel->is(SkillType(action[1].toInt()))) return;
        hit.attacker->floatTrigger(buff);
        grantBuff(hit.target, action[2].toInt(), causedBy(hit.attacker, &hit.target),
                  action.fieldCount() > 3 ? action[3].toFloat() : 1);
    });
}

void prolongBuffs(FightRoleModel& carrier, const RuleText& groups, int rounds) {
    for (const BuffPtr& buff : carrier.buffers()) {
        if (!groups.matches(buff->config().group)) continue;
        // Zero rounds means a refresh instead of a longer time; any other number is added, so 2
        // turns 3 into 5 and a negative one shortens.
        if (rounds == 0) buff->reFreshTime();
        buff->lastTime += rounds;
    }
}

void delaySkills(RoleStateMachine& target, int rounds) {
    FightRoleModel& frm = *target.frm;
    for (const SkillPtr& skill : frm.getSkills())
        skill->codeTime = std::max(0, skill->codeTime + rounds);
    // A delay that is already noted is not added to, so repeated hits do not pile it up.
    if (rounds < 1 || !frm.cm() || frm.monsterCDAdd != 0) return;
    frm.monsterCDAdd = rounds;
    target.observer().nextSkillTimeChanged(target);
}

}  // namespace

void followUpDamage(const Hit& hit, HitOutcome outcome, bool isKilled) {
    // `outcome` is a copy, completed here so that the row's condition below can ask about it.
    // Ticks, misses and kills add no row buffs, but a missed blow still sets off the passive ones.
    if (!isKilled && !hit.isBuff() && !outcome.IsMiss) outcome.IsBuffAdd = addRowBuffs(hit);
    if (hit.striker()) runRowCondition(hit, outcome);
    addBuffToMe(hit);
    if (hit.striker()) {
        addPassiveBuffs(hit, isKilled);
        shiftBarsForBuffs(*hit.attacker, hit.target);
        if (!isKilled && hit.dus->fskillModel) addSkillTypeBuffs(hit);
    }
    // What follows is for the target itself, so a dead one is left out.
    if (isKilled) return;
    tryList(hit.target.frm->_other_addto_my, hit.target, hit.target);
    hit.target.doHpTimeBuff();
}

void followUpHeal(const Hit& hit) {
    if (!hit.isBuff()) addRowBuffs(hit);
    // The condition is told that the buffs were added, whatever `addRowBuffs` answered.
    if (hit.striker()) runRowCondition(hit, {.IsBuffAdd = true});
    addBuffToMe(hit);
    if (!hit.striker()) return;

    RoleStateMachine &healer = *hit.attacker, &target = hit.target;
    if (!healer.isDie()) tryList(healer.frm->_my_addto_my, healer, healer);
    addBuff(*target.frm, healer.frm->_my_addto_friend, hit.dus);
    tryChanceBuffs(
        healer, [&](ChanceBuff kind) { return kind == ChanceBuff::SelfOnHeal && !healer.isDie() ? &healer : nullptr; });
    forEachAction(*target.frm, UNDER_CURE_ADD_BUFF, [&](auto& buff, auto& action) {
        // The groups are seen from the healed fighter's side, so the target comes first and the
        // healer second.
        for (RoleStateMachine* fighter : getRoleByType(&target, &healer, RoleGroup(action[1].toInt())))
            grantBuff(*fighter, action[2].toInt(), hit.dus);
        target.floatTrigger(buff);
    });
}

void applySkillSpecial(const Hit& hit) {
    // Most skills have no special, which is told in place once it is worked out. The skill is held before any script
    // can run, in working the special out or in what it does.
    FightSkillModel* const chosen = hit.chosenSkill();
    if (!chosen) return;
    SkillPtr skill = chosen->isSpecialKnown() ? nullptr : chosen->shared_from_this();
    const RuleText& special = chosen->specialRule();
    if (special.code() == 0) return;
    // Held from here on because `special` refers into the skill while the effects below run.
    if (!skill) skill = chosen->shared_from_this();

    RoleStateMachine &attacker = *hit.attacker, &target = hit.target;
    const int round = attacker.frm->currentRound;
    const auto [last, isFirst] = skill->lastSpecialRound.try_emplace(&target, round);
    // The first meeting with a target goes through and notes the round; a later hit on it in the
    // same round stops here, while a hit in a new round stores that and goes on.
    if (!isFirst && std::exchange(last->second, round) == round) return;

    switch (SkillSpecial(special.code())) {
        case SkillSpecial::ACTION_AGAIN: return target.ActionAgain();
        case SkillSpecial::CHANGE_ATB_BAR: shiftActionBar(target, special[1].toFloat()); return;
        case SkillSpecial::CHANGE_ATB_BAR_AND_ADD_BUFF:
            // The buff depends on the shift: it comes only if the bar moved and now stands at 0.
            if (shiftActionBar(target, special[1].toFloat()) && target.frm->currentPosition == 0)
                putBuff(target, special[2].toInt(), hit.dus);
            return;
        case SkillSpecial::USE_HP_GET_MP:
            // The cost is a share of the HP at this moment: 0.2 of 5000 is 1000. The team gets its
            // MP even when the cost is 0.
            if (const double cost = attacker.frm->currentHp * special[1].value(0).toFloat(); cost != 0)
                wound(attacker, cost);
            return changeMp(*attacker.frm->ownTeam, special[1].value(1).toInt());
        case SkillSpecial::ATTACK_ADD_BUFF_TIME:
            // The chance is weighed against a draw of the attacker's, taken once for all the buffs
            // of the target.
            if (special[1].toFloat() > attacker.frm->rand()) prolongBuffs(*target.frm, special[2], special[3].toInt());
            return;
        case SkillSpecial::CHANGE_TARGET_SKILL_CD: return delaySkills(target, special[1].toInt());
        default: return;
    }
}

}  // namespace velmora
