/*
 * Tests and carries out the short rule texts that say what follows a hit. IsTrigger answers
 * whether a condition holds; the other entry points change buffs, deal or heal a second amount and
 * move action bars. They split their text with RuleText and turn its numbers into the enums below,
 * and a none text ends them at once. The parts are joined by buffActionSuccessTime on the actor's
 * attack state: DoBuffAction writes it and scaledByBuffs reads it for DamageAction and
 * ActionBarChange, so the buff action has to run first for its count to matter.
 */
#include "battle/core/rules/FollowUps.h"

#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/machine/RoleState_SkillAttack.h"
#include "battle/core/rules/Effects.h"
#include "battle/core/rules/SpecialActions.h"

namespace velmora {
namespace {

enum class Examined { Actor = 1, Targets };
// The numbers are those the rule texts carry, so a test put in the middle would change the meaning
// of the texts that use the later ones. For example, "2_6:0.3" asks whether some target is below
// 0.3 of its HP.
enum class Test {
    Hit = 1,
    Missed,
    Critical,
    BuffLanded,
    HpAbove,
    HpBelow,
    BarAbove,
    BarBelow,
    Helped,
    NotHelped,
    Harmed,
    NotHarmed,
    Carries,
    DoesNotCarry,
    DamageCondition,
};
enum class BuffChange { Dispel = 1, Steal, Grant, HandOver };
enum class SecondDamage {
    HurtTargets = 1,
    HealTargets,
    HealActor,
    HealTargetsByOwnHp,
    HealActorByTargetsHp,
    HealTargetsByActorsHp,
    HealActorByOwnHp,
};
enum class BarChange { Lower = 1, Drain, Raise, TargetsActAgain, ActorActsAgain, RaiseOwn };

/// Grown by the rule's field of that index for each buff that the skill's last buff action moved.
float scaledByBuffs(float ratio, const RuleText& rule, int field, const RoleStateMachine& from) {
    if (rule.fieldCount() <= field || !from.attack()) return ratio;
    // With a ratio of 0.5, a field of 0.2 and three buffs moved this gives 0.5 + 0.5 * 0.2 * 3 =
    // 0.8. When no buff moved, the ratio stays as it was.
    return ratio + ratio * rule[field].toFloat() * float(from.attack()->buffActionSuccessTime);
}

bool moveBuffTo(RoleStateMachine& receiver, const BuffPtr& buff, double lastTime) {
    // The buff object itself changes hands, so the fighter named in its cause and its carrier are
    // set before it is added; otherwise they would keep their former values.
    if (buff->dus) buff->dus->ft.rsm = receiver;
    buff->bufferAddTo = receiver.frm.get();
    buff->lastTime = lastTime;
    const FightTarget target(&receiver);
    return receiver.frm->addBuffer(buff, &target, false);
}

/// One repetition of a buff action. Tells whether another is worth making.
bool changeBuffs(const RuleText& action, BuffKind kind, RoleStateMachine& from, RuleTargets targets, int& count) {
    switch (BuffChange(action.piece(':', 0).toInt())) {
        case BuffChange::Dispel:
            for (RoleStateMachine* target : targets)
                count += target->frm->removeOneHelpfullOrHarmfullBuff(kind) != nullptr;
            // True even if nothing was removed, so dispelling uses all its repetitions, each
            // taking at most one buff from each target. Two repetitions on three targets can thus
            // count up to 6.
            return true;
        case BuffChange::Steal: {
            bool foundAny = false;
            for (RoleStateMachine* target : targets) {
                // The actor may stand among the targets and must not steal from itself. Such an
                // entry counts as finding nothing, and when no target yields a buff the
                // repetitions end.
                const BuffPtr buff = target == &from ? nullptr : target->frm->removeOneHelpfullOrHarmfullBuff(kind);
                if (!buff) continue;
                foundAny = true;
                // A round more, since the thief's own round is about to end.
                count += moveBuffTo(from, buff, buff->maxLastTime + 1);
            }
            return foundAny;
        }
        case BuffChange::Grant:
            for (RoleStateMachine* target : targets) {
                count += grantBuff(*target, action.piece(':', 1).toInt(), causedBy(&from, target),
                                   action.piece(':', 2).toFloat());
            }
            return true;
        case BuffChange::HandOver: {
            const BuffPtr buff = from.frm->removeOneHelpfullOrHarmfullBuff(kind);
            // The actor has nothing left to hand over, so further repetitions would be idle.
            if (!buff) return false;
            for (RoleStateMachine* target : targets)
                count += moveBuffTo(*target, buff, buff->maxLastTime);
            return true;
        }
    }
    return false;
}

void hurtTargets(RoleStateMachine& from, const Fighters& targets, double amount, double totalDamage) {
    for (RoleStateMachine* target : targets) {
        // Checked anew for each target, because the kill effects of an earlier one can already
        // have killed a fighter further down the list.
        if (target->isDie() || !wound(*target, amount)) continue;
        kill(*target);
        killSpecialAction(causedBy(&from, target), totalDamage, *target);
        ++from.frm->killTargetNum;
    }
}

/// Gives how much of its bar the fighter has lost.
int lowerBar(RoleStateMachine& fighter, float fraction) {
    const BufferModel* protection = fighter.frm->isCanNotDelActBar();
    if (!protection) return -fighter.frm->changeAtbPrecent(-fraction);
    // A protected bar stays as it is and the protecting buff is shown instead. The 0 below keeps
    // Drain from giving the actor anything.
    fighter.floatTrigger(*protection);
    return 0;
}

}  // namespace

bool IsTrigger(std::string_view condition, RoleStateMachine& from, RuleTargets targets, const HitOutcome& outcome) {
    // Without a condition the follow-up is free to happen.
    if (RuleText::isNone(condition)) return true;
    const RuleText& rule = RuleText::of(condition);

    const auto who = Examined(rule[0].toInt());
    // For targets, one that passes is enough; an empty list or an unknown number for who gives
    // false. The negated tests below turn that round: NotHelped holds only if none of the targets
    // has a helpful buff, and so it also holds for an empty list.
    const auto any = [&](auto test) {
        const auto passes = [&](const RoleStateMachine* fighter) { return std::invoke(test, *fighter->frm); };
        return who == Examined::Actor ? passes(&from)
                                      : who == Examined::Targets && std::ranges::any_of(targets, passes);
    };
    // Read only when a test asks for it, since tests such as Hit take no parameter.
    const auto limit = [&] { return rule[1].piece(':', 1).toFloat(); };
    const auto carries = [&](const FightRoleModel& one) { return one.haveBuff(rule[1].piece(':', 1).text()); };

    switch (Test(rule[1].piece(':', 0).toInt())) {
        case Test::Hit: return !outcome.IsMiss;
        case Test::Missed: return outcome.IsMiss;
        case Test::Critical: return outcome.IsCricle;
        case Test::BuffLanded: return outcome.IsBuffAdd;
        case Test::HpAbove: return any([&](auto& one) { return one.hpPrecent() > limit(); });
        case Test::HpBelow: return any([&](auto& one) { return one.hpPrecent() < limit(); });
        case Test::BarAbove: return any([&](auto& one) { return one.speedBarPrecent() > limit(); });
        case Test::BarBelow: return any([&](auto& one) { return one.speedBarPrecent() < limit(); });
        case Test::Helped: return any(&FightRoleModel::haveHelpfulBuff);
        case Test::NotHelped: return !any(&FightRoleModel::haveHelpfulBuff);
        case Test::Harmed: return any(&FightRoleModel::haveHarmfulBuff);
        case Test::NotHarmed: return !any(&FightRoleModel::haveHarmfulBuff);
        case Test::Carries: return any(carries);
        case Test::DoesNotCarry: return !any(carries);
        case Test::DamageCondition: return outcome.damageConditionSuccess;
    }
    return false;
}

void DoBuffAction(std::string_view buffChange, RoleStateMachine& from, RuleTargets targets) {
    if (RuleText::isNone(buffChange)) return;
    const RuleText& rule = RuleText::of(buffChange);
    const float chance = rule[1].toFloat();
    const int times = rule[2].toInt();
    const auto kind = rule.fieldCount() > 3 ? BuffKind(rule[3].toInt()) : BuffKind::Harmful;

    int count = 0;
    // One roll decides for all repetitions together.
    if (chance >= from.frm->rand()) {
        for (int done = 0; done < times; ++done)
            if (!changeBuffs(rule[0], kind, from, targets, count)) break;
    }
    // Written on a failed roll too, as 0, so that a count from an earlier action does not enlarge
    // what follows. A none text returns before this and leaves the count alone.
    if (RoleState_SkillAttack* attack = from.attack()) attack->buffActionSuccessTime = count;
}

void DamageAction(std::string_view damageAction, RoleStateMachine& from, const Fighters& targets, double totalDamage) {
    if (RuleText::isNone(damageAction)) return;
    const RuleText& rule = RuleText::of(damageAction);
    const float ratio = scaledByBuffs(rule[1].toFloat(), rule, 2, from);
    const double amount = ratio * totalDamage;
    const auto forTargets = [&](auto act) { std::ranges::for_each(targets, act); };

    switch (SecondDamage(rule[0].toInt())) {
        case SecondDamage::HurtTargets:
            if (amount != 0) hurtTargets(from, targets, amount, totalDamage);
            return;
        case SecondDamage::HealTargets:
            if (amount != 0) forTargets([&](auto* target) { heal(*target, amount); });
            return;
        case SecondDamage::HealActor:
            if (amount != 0) heal(from, amount);
            return;
        // From here on the amount comes from maximum HP, so these cases work even when the skill
        // did no damage.
        case SecondDamage::HealTargetsByOwnHp:
            return forTargets([&](auto* target) { heal(*target, target->frm->hpMax() * ratio); });
        case SecondDamage::HealActorByTargetsHp:
            // The actor is healed once for each target: a ratio of 0.1 and three targets of 1000
            // maximum HP give three heals of 100.
            return forTargets([&](auto* target) { heal(from, target->frm->hpMax() * ratio); });
        case SecondDamage::HealTargetsByActorsHp:
            return forTargets([&](auto* target) { heal(*target, from.frm->hpMax() * ratio); });
        case SecondDamage::HealActorByOwnHp: return heal(from, from.frm->hpMax() * ratio);
    }
}

void ActionBarChange(std::string_view actionBarChange, RoleStateMachine& from, RuleTargets targets) {
    if (RuleText::isNone(actionBarChange)) return;
    const RuleText& rule = RuleText::of(actionBarChange);
    const auto kind = BarChange(rule[0].toInt());
    const float chance = rule[1].toFloat();
    const float fraction = scaledByBuffs(rule.fieldCount() > 2 ? rule[2].toFloat() : 0, rule, 3, from);
    // A roll equal to the chance fails here, whereas DoBuffAction lets it pass.
    if (chance <= from.frm->rand()) return;

    // What concerns the actor alone stands before the loop, so it happens once however many
    // targets there are, and also when there are none.
    if (kind == BarChange::ActorActsAgain) from.ActionAgain();
    if (kind == BarChange::RaiseOwn) from.frm->changeAtbPrecent(fraction);
    for (RoleStateMachine* target : targets) {
        if (kind == BarChange::Lower && lowerBar(*target, fraction) > 0) target->floatWords("UI_fight_del_action_bar");
        // The actor gains what the target really lost, which is 0 behind a protecting buff.
        if (kind == BarChange::Drain) from.frm->addActBar(lowerBar(*target, fraction));
        if (kind == BarChange::TargetsActAgain) target->ActionAgain();
        if (kind == BarChange::Raise) {
            target->frm->changeAtbPrecent(fraction);
            target->floatWords("UI_fight_add_action_bar");
        }
    }
}

}  // namespace velmora
