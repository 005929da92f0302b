/*
 * Turns a damage id into a resolved hit and holds the arithmetic that damage and healing share.
 * `doWithDamage` finds the row, builds a `Hit` on the stack, sends it to healing or damage by the
 * row's type and then runs the skill's special. Both ways take the attack, the skill's ratio, the
 * row's formulas and the scripts' answers from the methods of `Hit`.
 */
#include "battle/core/hits/Hit.h"

#include <array>
#include <cstdint>

#include "battle/core/Battle.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/machine/RoleState_SkillAttack.h"
#include "battle/core/rules/Effects.h"
#include "battle/core/rules/ForEachAction.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/KeptForTables.h"
#include "foundation/formula/TokenParse.h"
#include "platform/base/Log.h"

namespace velmora {
namespace {

Row<config_damage> damageRow(int damageId) {
    return tables().damageDic.find(damageId);
}

/// The damage rows of the blows and ticking buffs, as every hit asks for its own.
thread_local KnownRows<config_damage, 64, damageRow> knownDamageRows;

/// A heal cannot miss or be critical, and knows no defence and no minimum.
void resolveHeal(const Hit& hit) {
    hit.showUnderAttackEffect();
    if (hit.row.noDamage == 0) {
        const double base = hit.baseAttack(hit.attacker ? hit.attacker->frm->atkR() : 0);
        // With `getSkillR` 0.1, base 1000, ratio 0.5 and extra 50, this is 1.1 * 550 = 605. The
        // bonus for the skill's type comes after the scripts, as a share of their answer.
        double amount = (hit.dus->getSkillR() + 1) * (base * hit.skillRatio() + hit.extraAmount());
        amount = hit.scripted("damage_cure", amount);
        amount += hit.addSkillTypeBonus(0, amount);
        // Tallies the amount worked out, not the HP that the target actually gains.
        if (RoleState_SkillAttack* use = hit.use()) use->totalDamage += amount;
        heal(hit.target, amount);
    }
    followUpHeal(hit);
}

}  // namespace

void doWithDamage(RoleStateMachine& target, const Cause& dus, int damageId, const BufferModel* bmfrom) {
    if (damageId < 1 || target.isDie()) return;
    // Kept in this scope because the hit refers to the row behind it until the special is done.
    const Row<config_damage> row = knownDamageRows(damageId);
    if (!row) return;

    const Hit hit{target, dus->from.get(), dus, *row, bmfrom};
    if (row->type != 0) {
        resolveHeal(hit);
    } else {
        resolveDamage(hit);
    }
    applySkillSpecial(hit);
}

RoleState_SkillAttack* Hit::use() const {
    return striker() ? attacker->attack() : nullptr;
}

FightSkillModel* Hit::chosenSkill() const {
    return striker() ? attacker->frm->selectSkill.get() : nullptr;
}

double Hit::baseAttack(double atkR) const {
    if (!attacker) return 0;
    const FightRoleModel& frm = *attacker->frm;
    // `atkR` raises only `atkV`, while the buffs' ratio raises the sum: atkV 1000, atkR 0.2,
    // fuwenAtkV 100 and buffAtkR 0.1 give 1.1 * 1300 = 1430.
    return (frm.buffAtkR() + 1) * (frm.fuwenAtkV() + frm.atkV() * (atkR + 1));
}

double Hit::skillRatio() const {
    constexpr double kSpreadFactor = 0.6, kGainPerMp = 0.1;
    // A multiplier below 1 also switches off the factors for spread and MP. With a row ratio of
    // 1.5, a multiplier of 2, all targets at once and an `mpMax` of 3, the result is 3 * 0.6 * 1.3
    // = 2.34.
    if (RoleStateMachine::skillRMultip < 1) return row.skillAtkR;

    double ratio = row.skillAtkR * RoleStateMachine::skillRMultip;
    if (const SkillPtr& skill = dus->fskillModel) {
        if (skill->targetNum() == SkillSpread::AllAtOnce) ratio *= kSpreadFactor;
        if (skill->get_skill().mpMax >= 1) ratio *= skill->get_skill().mpMax * kGainPerMp + 1;
    }
    return ratio;
}

float Hit::extraAmount() const {
    if (RuleText::isNone(row.moreDamage)) return 0;
    float sum = 0;
    for (const RuleText& token : RuleText::of(row.moreDamage).split('|')) {
        // The prefix picks whose values the formula reads. A token with another prefix adds
        // nothing, nor does one on `this:` once the attacker is gone.
        const RoleStateMachine* subject = token.text().starts_with("this:")     ? attacker
                                          : token.text().starts_with("target:") ? &target
                                                                                : nullptr;
        if (subject) sum += TokenParse::parseT(token.piece(':', 1).text(), forScript(subject->frm.get()));
    }
    return sum;
}

double Hit::scripted(HookName generalHook, double amount) const {
    // Most rows have no hook of their own.
    FightScripts& scripts = target.battle.scripts;
    if (const ScriptHook& own = scripts.hook("damage_", row.id); own) amount = askScript(own, amount);
    const ScriptHook& general = scripts.hook(generalHook);
    // Gets what the row's own hook answered, so the general rule has the last word.
    return general ? askScript(general, amount) : amount;
}

double Hit::askScript(const ScriptHook& hook, double amount) const {
    if (!hook) return amount;
    const auto answer = hook({forScript(attacker ? attacker->frm.get() : nullptr), forScript(target.frm.get()), amount,
                              forScript(dus.get())});
    // A missing hook or no answer leaves the amount as it was.
    if (!answer) return amount;
    // Read in place: only a whole or a double is an amount, not a float or a text.
    std::optional<double> number;
    if (const int* whole = answer->getIf<int>()) {
        number = *whole;
    } else if (const std::int64_t* large = answer->getIf<std::int64_t>()) {
        number = double(*large);
    } else if (const double* real = answer->getIf<double>()) {
        number = *real;
    }
    // NaN and infinity are refused like a text: the log notes it and the hit goes on with the old
    // amount.
    if (number && std::isfinite(*number)) return *number;
    log::error("A script answers damage rule {} with \"{}\", which is no amount", row.id, answer->toText());
    return amount;
}

float Hit::addSkillTypeBonus(float sum, double amount) const {
    if (!striker() || !dus->fskillModel) return sum;
    forEachAction(*attacker->frm, BuffSpecialAction::ATTACK_TYPE_MORE_DAMAGE, [&](auto& buff, auto& action) {
        if (!dus->fskillModel->is(SkillType(action[1].toInt()))) return;
        // Continues the caller's sum in float, which keeps the rounding of one running total.
        // Without a striker or a skill the sum comes back unchanged.
        sum = float(sum + action[2].toFloat() * amount);
        attacker->floatTrigger(buff);
    });
    return sum;
}

void Hit::showUnderAttackEffect() const {
    // Only for one who watches.
    if (!isBuff() && target.battle.isWatched() && dus->csd && !dus->csd->underAttackEffect.empty())
        target.observer().underAttackEffect(target, *dus);
}

}  // namespace velmora
