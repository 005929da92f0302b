/*
 * Adds one attribute block to a fighter's running sums, or takes it off again, by multiplying each
 * amount by the sign. The source picks between separate sums for HP, attack, defence and speed
 * alone, so a block cancels out only when it is removed with the source it was added with.
 */
#include "battle/core/model/StatParts.h"

#include "foundation/config/rows/FighterRows.h"

namespace velmora {

void StatParts::accumulate(const config_att& att, AttSource source, double sign) {
    const auto add = [sign](double& part, double amount) { part += sign * amount; };
    // Buffs have a sum of their own for ratios but not for amounts: a buff's atkV of 50 lands in
    // _atkV, while its atkR of 0.1 lands in _buffAtkR.
    const bool isRune = source == AttSource::Rune, isBuff = source == AttSource::Buff;

    add(isRune ? _fuwenHpMaxV : _hpMaxV, att.hpMaxV);
    add(isRune ? _fuwenAtkV : _atkV, att.atkV);
    add(isRune ? _fuwenDefenceV : _defenceV, att.defenceV);
    add(isRune ? _fuwenSpeedV : _speedV, att.speedV);
    add(isBuff ? _buffHpMaxR : _hpMaxR, att.hpMaxR);
    add(isBuff ? _buffAtkR : _atkR, att.atkR);
    add(isBuff ? _buffDefenceR : _defenceR, att.defenceR);
    add(isBuff ? _buffSpeedR : _speedR, att.speedR);
    // The plain ratios above already hold a rune's ratio, so these are copies of its share; adding
    // _atkR and _fuwenAtkR together would count it twice.
    if (isRune) {
        add(_fuwenHpMaxR, att.hpMaxR);
        add(_fuwenAtkR, att.atkR);
        add(_fuwenDefenceR, att.defenceR);
        add(_fuwenSpeedR, att.speedR);
    }

    add(_hitV, att.hitV);
    add(_missOddsV, att.missOddsV);
    add(_missOddsR, att.missOddsR);
    add(_criOddsV, att.criOddsV);
    add(_criOddsR, att.criOddsR);
    add(_criMore, att.criMore);
    add(_deCriV, att.deCriV);
    add(_deCriR, att.deCriR);
    add(_getDamageRev, att.getDamageRev);
    add(_deGetDamageRev, att.deGetDamageRev);
    add(_getReDamageRev, att.getReDamageRev);
    add(_damageChangeHpRev, att.damageChangeHpRev);
    add(_damageReturnRev, att.damageReturnRev);
    add(_shieldV, att.shieldV);
    add(_shieldR, att.shieldR);
    add(_shieldRecvR, att.shieldRecvR);
    add(_effectHitR, att.effectHitR);
    add(_effectEesistanceR, att.effectEesistanceR);
    add(position, att.position);
    add(maleAtk, att.maleAtk);
    add(femaleAtk, att.femaleAtk);
    add(maleDef, att.maleDef);
    add(femaleDef, att.femaleDef);
}

}  // namespace velmora
