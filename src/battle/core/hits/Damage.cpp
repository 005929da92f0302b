/*
 * Works out one damaging hit on one target and applies it: the rolls to miss and to be critical,
 * the amount, the part teammates take, the loss of HP, then the reactions, life steal and
 * reflection. `resolveDamage` builds a short-lived object for the hit and runs it once. Its
 * methods hand results on through fields: the rolls set `outcome_` and `criticalFactor_`, `deal`
 * sets `total_` and `strike` sets `isKilled_`. Later steps read these, so the order matters for
 * more than the draws. The follow-ups come last and run even when the row deals no damage.
 */
#include "battle/core/Battle.h"
#include "battle/core/hits/Hit.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/machine/RoleState_SkillAttack.h"
#include "battle/core/rules/Effects.h"
#include "battle/core/rules/ForEachAction.h"
#include "battle/core/rules/SpecialActions.h"
#include "battle/core/rules/Targets.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

using enum BuffSpecialAction;

/// How much an elemental advantage shifts the chance of a miss.
constexpr double kAdvantageAim = 0.15;
/// A blow that misses still grazes.
constexpr double kGrazeShare = 0.7;
/// Defence lets through kDefenceScale / (defence * kDefenceWeight + kDefenceBase).
constexpr double kDefenceScale = 1000, kDefenceWeight = 3.5, kDefenceBase = 1140;
/// However high a reduction is, this much gets through; only beyond `kInvulnerable` does nothing.
constexpr float kLeastTaken = 0.1f;
// Compared before piercing is taken off, so piercing cannot undo it. A reduction of exactly 11
// still lets `kLeastTaken` through.
constexpr double kInvulnerable = 11;
/// Against a boss, a share of its maximum HP counts as so many times that share of the attack.
constexpr double kBossHpWeight = 30;
constexpr float kFullTeam = 5;

/// Whether the amount truncates to something other than zero, as NaN does too, told without truncating it.
bool isWholeAmount(double amount) {
    // Written as a negation because every ordering comparison with NaN is false; `abs(amount) >=
    // 1` would drop NaN. So 0.9 gives false, and -1 gives true.
    return !(std::abs(amount) < 1);
}

/// One damaging hit, from the miss roll to the reflection. The order of the calls is the order of the draws.
class Damage {
public:
    // Members are initialised in the order of their declaration, and `element_` and `zhi_` read
    // `attacker_` and `victim_`, so these must stay declared first. Only references are kept, so
    // the hit must outlive this object.
    explicit Damage(const Hit& hit)
        : hit_(hit),
          target_(hit.target),
          attacker_(hit.attacker),
          victim_(*hit.target.frm),
          element_(attacker_ ? attacker_->frm->getAtkType() : AtkType::UNKNOW),
          zhi_(keZhi(element_, victim_.getAtkType())) {}

    void resolve() {
        // A row with `dexUse` 0 cannot miss and takes no draw for it.
        if (hit_.row.dexUse != 0) rollToHit();
        hit_.showUnderAttackEffect();
        target_.playUnderAttackSound();
        if (hit_.row.noDamage == 0) deal();
        followUpDamage(hit_, outcome_, isKilled_);
    }

private:
    void deal() {
        // Rolled before the amount, because `plainAmount` multiplies by `criticalFactor_` and the
        // bonuses ask whether the hit is critical.
        if (hit_.row.critUse != 0) rollCritical();
        if (RoleState_SkillAttack* use = hit_.use()) {
            // Or-ed in, so one miss or critical among several hits stays noted for the whole use
            // of the skill.
            use->outcome.IsMiss |= outcome_.IsMiss;
            use->outcome.IsCricle |= outcome_.IsCricle;
        }
        // Scripts answer on the plain amount, the bonuses are shares of that answer, and the cut
        // is a share of both together. With 100 from the script, bonuses of 0.5 and a cut of 0.2,
        // it becomes 150 and then 120.
        double amount = hit_.scripted("damage_damage", plainAmount());
        // A hit brought down to nothing, by invulnerability or by a script, is not critical, even
        // though the minimum below still lifts it to 1.
        if (amount == 0) outcome_.IsCricle = false;
        amount += bonusOn(amount);
        if (!hit_.isBuff()) amount -= amount * rollCut();
        // The comparison also turns zero, a negative amount (cuts may add up to more than 1) and
        // NaN into 1.
        total_ = amount >= 1 ? amount : 1;
        if (RoleState_SkillAttack* use = hit_.use()) use->totalDamage += total_;

        // The script is asked only about the target's own part: with 100 in total and 30 absorbed,
        // it gets 70. When teammates take it all, the target is not struck and `isKilled_` stays
        // false, but the reactions still run.
        if (const double absorbed = shareDamage(hit_, total_, outcome_.IsCricle); absorbed < total_)
            strike(hit_.askScript(hit_.target.battle.scripts.hook("final_damage"), total_ - absorbed));
        react();
        if (FightSkillModel* skill = hit_.chosenSkill()) answerSkill(*skill);
        // Asked after the reactions, which had their chance to change the attacker's state. Ticks
        // of a buff steal life and are reflected too, since this asks for an attacker and not for
        // a striker.
        if (attacker_ && !attacker_->isDie()) {
            stealLife();
            if (outcome_.IsCricle) stealLifeByCritical();
            if (!isKilled_) reflect();
        }
    }

    void rollToHit() {
        const float moreMiss = attacker_ ? getMoreMiss(*attacker_, target_) : 0;
        // With a hit rate of 1 and miss odds of 0.2, an advantage leaves 0.05, so draws up to 0.95
        // hit; a disadvantage makes it 0.35, so draws up to 0.65 hit. Without an attacker the hit
        // rate is 1.
        double missChance = victim_.missOddsV() + (victim_.missOddsR() + moreMiss);
        if (zhi_ > 0) missChance -= kAdvantageAim;
        if (keZhi(victim_.getAtkType(), element_) > 0) missChance += kAdvantageAim;
        if ((attacker_ ? attacker_->frm->hitV() : 1) - missChance >= victim_.rand()) return;

        outcome_.IsMiss = true;
        target_.floatText({FloatingText::Kind::Miss});
        if (!hit_.isBuff()) missAddBuff(target_, attacker_);
    }

    void rollCritical() {
        // Drawn first, even if the critical turns out to be forced, so that the number of draws
        // does not depend on buffs.
        const float draw = victim_.rand();
        const double chance = (attacker_ ? attacker_->frm->criOddsV() : 0) - victim_.deCri();
        const bool isForced = hit_.striker() && getMoreCriticalSpecialAction(*attacker_, target_) > 0;
        outcome_.IsCricle = isForced || chance >= draw;
        // Critical damage of 0.5 gives a factor of 1.5. A forced critical whose chance is below
        // zero counts as critical for the reactions but keeps the factor 1.
        if (outcome_.IsCricle && attacker_ && chance >= 0) criticalFactor_ = attacker_->frm->criMore() + 1;
    }

    // Multiplies the factors one after another. Base 1000, ratio 1.2 and extra 50 make 1250;
    // defence 300 lets through 1000 / 2190, about 571; a critical factor of 1.5 makes about 856;
    // and a graze leaves about 599, as a miss may be critical as well. Without an attacker the
    // base is 0, so only the extra counts.
    double plainAmount() {
        const double defence = victim_.defence();
        const double base = hit_.baseAttack(attackRatio());
        const double taken = shareTaken();
        const double ratio = hit_.skillRatio();
        const float extra = hit_.extraAmount();
        // Against a boss, an extra of 5000 on a maximum of 100000 HP is 0.05, which counts as 1.5
        // times the base instead of 5000 points.
        double amount =
            weighsAgainstBossHp() ? base * (ratio + extra / victim_.hpMax() * kBossHpWeight) : base * ratio + extra;
        amount *= hit_.dus->getSkillR() + 1;
        if (hit_.row.defenceUse == 1) amount *= kDefenceScale / (defence * kDefenceWeight + kDefenceBase);
        amount *= taken;
        if (!hit_.isBuff()) amount *= zhi_ + 1;
        amount *= criticalFactor_;
        if (outcome_.IsMiss) amount *= kGrazeShare;
        if (!attacker_) return amount;

        const FightRoleModel& frm = *attacker_->frm;
        // The attacker's bonus against the target's sex less the target's protection against the
        // attacker's: 0.2 and 0.1 give 1.1. The floor of 0 keeps strong protection from turning
        // the sign of the amount.
        amount *= std::max(frm.getSexAtk(victim_.sex()) - victim_.getSexDef(frm.sex()) + 1, 0.0);
        // The fewer living teammates the target has, the harder the blow: two give a factor of
        // 2.5, five give 1. Counting at least one avoids a division by zero.
        if (frm.hasAction(LESS_TARGET_MORE_DAMAGE))
            amount *= kFullTeam / float(std::max<std::size_t>(living(target_.getTeammate()).size(), 1));
        return amount;
    }

    /// The attacker's `atkR`, and what its buffs add for each change of target and each kill.
    double attackRatio() const {
        if (!attacker_) return 0;
        const FightRoleModel& frm = *attacker_->frm;
        double ratio = frm.atkR();
        const auto addPer = [&](BuffSpecialAction code, int count) {
            forEachAction(frm, code, [&](auto& buff, auto& action) {
                // With 0.1 in the rule and a count of 3, the ratio grows by 0.3. A count of 0 adds
                // nothing and shows no trigger.
                ratio += action[1].toFloat() * float(count);
                if (count >= 1) attacker_->floatTrigger(buff);
            });
        };
        if (!frm.selectSkill) return ratio;
        if (frm.selectSkill->isSpecial(SkillSpecial::MULTIPLE_TO_SINGLE))
            addPer(CHANGE_TARGET_MORE_ATK, frm.changeTargetNum);
        // `react` counts a kill only after this has been read, so a kill strengthens later hits
        // and not the one that made it.
        addPer(KILL_ONE_ADD_ATTR, frm.killTargetNum);
        return ratio;
    }

    /// What the target's damage reduction lets through.
    double shareTaken() const {
        double reduction = victim_.getDamageRev();
        if (attacker_) {
            forEachAction(victim_, LESS_GETDAMAGEREV_WHEN_HAVE_BUFF, [&](auto& buff, auto& action) {
                if (!attacker_->frm->haveBuff(action[1].value(0).text())) return;
                // Added ahead of the test for invulnerability, so such a buff can lift the target
                // over that limit.
                reduction += action[1].value(1).toFloat();
                target_.floatTrigger(buff);
            });
        }
        if (reduction > kInvulnerable) return 0;
        const double piercing = attacker_ ? attacker_->frm->deGetDamageRev() : 0;
        // A reduction of 0.5 less piercing of 0.2 lets 0.7 through, and one of 1.5 without
        // piercing stops at 0.1. A negative reduction lets through more than the whole.
        return std::max(float(1 - (reduction - piercing)), kLeastTaken);
    }

    /// Whether the row goes by the target's maximum HP and the target has too much of it for that. Notes the feat.
    bool weighsAgainstBossHp() const {
        const auto goesByHp = [](const RuleText& token) {
            return token.text().starts_with("target:") && text::contains(token.text(), "hpMax");
        };
        if (!victim_.cm() || RuleText::isNone(hit_.row.moreDamage) ||
            std::ranges::none_of(RuleText::of(hit_.row.moreDamage).split('|'), goesByHp))
            return false;
        FightSceneModel& scene = target_.battle.model;
        const bool isBoss = victim_.isboss() == FightRoleModel::kBoss;
        // Noted here even for a tick that the next line then turns down, so calling this method is
        // more than a question.
        if (isBoss) scene.mark(FightFeat::DAMAGE_BOSS_BY_HPMAX);
        // In a guild boss fight any target that got this far qualifies, for ticks too; elsewhere
        // it takes a boss and a blow.
        return scene.playedType() == FightType::GuildBoss || (isBoss && !hit_.isBuff());
    }

    /// Every bonus is a share of the same amount.
    double bonusOn(double amount) const {
        double bonus = hit_.striker() ? strikerBonusOn(amount) : 0;
        if (const SkillPtr& skill = hit_.dus->fskillModel) {
            float forSkill = 0;
            forEachAction(victim_, SKILL_ATTACK_BUFF_MORE_DAMAGE, [&](auto& buff, auto& action) {
                if (action[2].toInt() != skill->id()) return;
                // The sum is still 0 at the first match, which limits the trigger text to one when
                // several buffs match.
                if (forSkill == 0) target_.floatTrigger(buff);
                // Narrowed to float at each step, and `addSkillTypeBonus` goes on with the same
                // sum. Adding in double or apart would round differently.
                forSkill = float(forSkill + action[3].toFloat() * amount);
            });
            bonus += hit_.addSkillTypeBonus(forSkill, amount);
        }
        if (hit_.isBuff() && hit_.bmfrom->is(BuffKind::Harmful)) {
            double ratio = 0;
            forEachAction(victim_, DEBUFF_DAMAGE_ADD, [&](auto&, auto& action) { ratio += action[1].toFloat(); });
            bonus += amount * ratio;
        }
        return bonus;
    }

    // Needs an attacker; `bonusOn` calls it only for a striker.
    double strikerBonusOn(double amount) const {
        FightRoleModel& frm = *attacker_->frm;
        double bonus = amount * moreDamageSpecialAction(*attacker_, target_);
        if (outcome_.IsCricle) bonus += amount * criticalMoreDamageSpecialAction(*attacker_, target_);

        if (const SkillPtr skill = frm.selectSkill; skill && skill->isSpecial(SkillSpecial::LESS_HP_MORE_DAMAGE)) {
            const RuleText& terms = skill->specialRule()[1];
            // The HP is paid before `hpPrecent` is read, so the payment itself raises the bonus.
            // If 0.8 is left and the first term is 1.5, the bonus is 0.3 of the amount.
            if (const double cost = terms.value(1).toFloat() * frm.currentHp; cost != 0) wound(*attacker_, cost);
            bonus += amount * ((1 - frm.hpPrecent()) * terms.value(0).toFloat());
        }

        const auto add = [&](const BufferModel& buff, const RuleText& ratio) {
            bonus += amount * ratio.toFloat();
            attacker_->floatTrigger(buff);
        };
        forEachAction(frm, ATTACK_BUFF_MORE_DAMAGE, [&](auto& buff, auto& action) {
            // A copy of the list, so the filter leaves the target's own buffs alone. Each match
            // adds the ratio once: three matches at 0.1 give 0.3.
            BuffList exploited = victim_.buffers();
            std::erase_if(exploited, [&](const BuffPtr& held) { return !action[1].value(0).matches(held->buffId); });
            for (std::size_t i = 0; i < exploited.size(); ++i)
                add(buff, action[1].value(1));
            // Taken off after counting, so a later rule in this loop no longer finds the buffs
            // used up here.
            if (action[2].toInt() == 1) victim_.removeBuffers(exploited);
        });
        forEachAction(frm, ATTACK_IHAVE_BUFF_MORE_DAMAGE, [&](auto& buff, auto& action) {
            add(buff, action[1]);
            if (action[2].toInt() != 1) return;
            frm.removeBuffer(buff.shared_from_this());
            frm.removeBuffFromTmp(buff);
        });
        // The shield is still untouched here, as `strike` draws on it later.
        if (victim_.currentShield > 0)
            forEachAction(frm, ATTACK_MORE_TO_TARGET_HAVE_SHIELD, [&](auto& buff, auto& rule) { add(buff, rule[1]); });
        return bonus;
    }

    /// The share of the damage that the target's buffs turn aside by chance.
    double rollCut() const {
        double cut = 0;
        forEachAction(victim_, UNDER_ATTACK_GAILV_DELETE_DAMAGE, [&](auto& buff, auto& action) {
            // Every buff with this action takes its own draw, and the cuts that succeed add up:
            // 0.3 and 0.2 give 0.5.
            if (action[1].toFloat() <= victim_.rand()) return;
            cut += action[2].toFloat();
            target_.floatTrigger(buff);
        });
        return cut;
    }

    void strike(double amount) {
        using Counter = FloatingText::Counter;
        // Remembered first, because the blow may use up the shield and the observer must hear of
        // the block all the same. Only what the shield gives back goes to the HP and into the
        // floating number.
        const bool isShielded = victim_.currentShield > 0;
        if (isShielded) amount = victim_.delShield(float(amount));
        isKilled_ = victim_.delHp(amount);
        if (isShielded) {
            target_.observer().shieldChanged(target_);
            target_.observer().blocked(target_);
        }
        const Counter counter = hit_.isBuff() || zhi_ == 0 ? Counter::None
                                : zhi_ > 0                 ? Counter::Advantage
                                                           : Counter::Disadvantage;
        target_.floatText({outcome_.IsCricle ? FloatingText::Kind::CriticalHp : FloatingText::Kind::Hp,
                           -amount,
                           {},
                           counter,
                           element_});
    }

    void react() const {
        const bool isBlow = !hit_.isBuff();
        if (attacker_) {
            // Goes by the whole total, including what teammates absorbed, for ticks as well as
            // blows.
            victim_.setLastDamage(attacker_, float(total_));
            attacker_->frm->lastRoundMyAttack += float(total_);
            if (isBlow) attackSpecialAction(*attacker_, target_, std::trunc(total_), hit_.dus);
        }
        target_.computeBuffLifeCycle(RoleStateMachine::BuffClock::WasHit, attacker_);
        // `delHp` only told that the HP ran out; the death itself is handled here, after the
        // attacker's reactions and the buff clock.
        if (isKilled_) {
            kill(target_);
            if (isBlow) killSpecialAction(hit_.dus, total_, target_);
            if (attacker_) ++attacker_->frm->killTargetNum;
        }
        if (!isBlow) return;
        target_.observer().knockedBack(target_);
        if (isKilled_) return;
        if (outcome_.IsCricle) underCriticalSpecialAction(target_);
        underAttackSpecialAction(target_, attacker_);
    }

    void answerSkill(FightSkillModel& skill) const {
        // Held before any script can run, in working its special out or in the others' share, and read after.
        SkillPtr held = skill.isSpecialKnown() ? nullptr : skill.shared_from_this();
        if (skill.isSpecial(SkillSpecial::OTHER_GET_DAMAGE)) {
            if (!held) held = skill.shared_from_this();
            // Uses the attacker without asking, which holds because `chosenSkill` gives a skill
            // only for a striker.
            otherGetDamage(hit_, total_, skill.specialRule()[1].toFloat());
        }
        if (!skill.is(SkillType::NORMAL_SKILL)) return;
        forEachAction(victim_, UNDER_NORMAL_ATK_GET_CURE, [&](auto& buff, auto& action) {
            heal(target_, victim_.hpMax() * action[1].toFloat());
            target_.floatTrigger(buff);
        });
    }

    void stealLife() const {
        const FightRoleModel& frm = *attacker_->frm;
        float byChance = 0;
        // The row's share is field 0 and its chance field 1. A row without the rule takes no draw.
        if (!RuleText::isNone(hit_.row.addXiXue)) {
            if (const RuleText& rule = RuleText::of(hit_.row.addXiXue); rule[1].toFloat() >= frm.rand())
                byChance = rule[0].toFloat();
        }
        // Shares of 0.1 and 0.3 on a total of 500 heal 200, whoever absorbed the damage.
        const double amount = (frm.damageChangeHpRev() + byChance) * total_;
        if (!isWholeAmount(amount)) return;

        heal(*attacker_, amount);
        if (!frm.selectSkill || !frm.selectSkill->isSpecial(SkillSpecial::THIS_SKILL_XIXUE_TO_ALL_MEMBER)) return;
        // Every living mate gets the full amount, not a part of it; the attacker is left out as it
        // was healed above.
        for (RoleStateMachine* mate : attacker_->getTeammate())
            if (mate != attacker_ && !mate->isDie()) heal(*mate, amount);
    }

    void stealLifeByCritical() const {
        forEachAction(*attacker_->frm, CRITICAL_XIXUE, [&](auto& buff, auto& action) {
            // Each buff is tested by itself, so two that give 0.6 each heal nothing.
            const double amount = action.fieldCount() == 2 ? total_ * action[1].toFloat() : 0;
            if (!isWholeAmount(amount)) return;
            heal(*attacker_, amount);
            attacker_->floatTrigger(buff);
        });
    }

    void reflect() const {
        // Only the steady part is rounded; what the chance buffs add stays as it is. On a total of
        // 500, rates of 0.1 and 0.2 give 50 and then 150.
        double amount = std::nearbyint(float(total_ * victim_.damageReturnRev()));
        forEachAction(victim_, UNDER_ATTACK_GAILV_FANTAN, [&](auto& buff, auto& action) {
            // The field count is tested first, so a rule of another shape takes no draw.
            if (action.fieldCount() != 2 || action[1].value(0).toFloat() <= victim_.rand()) return;
            const double more = total_ * action[1].value(1).toFloat();
            amount += more;
            if (isWholeAmount(more)) target_.floatTrigger(buff);
        });
        if (!isWholeAmount(amount)) return;

        // Goes straight to the HP without asking for a shield. A death from it counts as the
        // target's kill.
        const bool isFatal = attacker_->frm->delHp(amount);
        attacker_->floatText({.value = -amount, .atkType = element_});
        if (!isFatal) return;
        kill(*attacker_);
        ++victim_.killTargetNum;
    }

    const Hit& hit_;
    RoleStateMachine& target_;
    RoleStateMachine* const attacker_;
    FightRoleModel& victim_;
    const AtkType element_;
    /// The attacker's elemental edge over the target.
    const double zhi_;

    HitOutcome outcome_;
    double criticalFactor_ = 1;
    /// Before teammates and the shield take their parts.
    double total_ = 0;
    bool isKilled_ = false;
};

}  // namespace

void resolveDamage(const Hit& hit) {
    Damage(hit).resolve();
}

}  // namespace velmora
