#pragma once

#include "battle/core/model/Codes.h"
#include "platform/base/TypeInfo.h"

namespace velmora {

struct config_att;

/// The sums from which a fighter's stats are worked out. V is an amount and R a ratio.
///
/// HP, attack, defence and speed keep the share of runes ("fuwen") and of fight buffs apart, so that screens can show
/// them without the one and the other can be taken off exactly. A rune's ratio counts in the plain ratio as well.
struct StatParts {
    double _hpMaxV = 0, _hpMaxR = 0, _fuwenHpMaxV = 0, _fuwenHpMaxR = 0, _buffHpMaxR = 0;
    double _atkV = 0, _atkR = 0, _fuwenAtkV = 0, _fuwenAtkR = 0, _buffAtkR = 0;
    double _defenceV = 0, _defenceR = 0, _fuwenDefenceV = 0, _fuwenDefenceR = 0, _buffDefenceR = 0;
    double _speedV = 0, _speedR = 0, _fuwenSpeedV = 0, _fuwenSpeedR = 0, _buffSpeedR = 0;

    double _hitV = 0, _missOddsV = 0, _missOddsR = 0;
    double _criOddsV = 0, _criOddsR = 0, _criMore = 0, _deCriV = 0, _deCriR = 0;
    double _getDamageRev = 0, _deGetDamageRev = 0, _getReDamageRev = 0, _damageChangeHpRev = 0, _damageReturnRev = 0;
    double _shieldV = 0, _shieldR = 0, _shieldRecvR = 0;
    double _effectHitR = 0, _effectEesistanceR = 0;
    double position = 0, maleAtk = 0, femaleAtk = 0, maleDef = 0, femaleDef = 0;

    // Attribute blocks never reach these; scripts may.
    double _hitR = 0, _blockV = 0, _blockR = 0, _deBlockV = 0, _deBlockR = 0;
    double _physicalAtkV = 0, _physicalAtkR = 0, _physicalResistR = 0, _physicalResistMaxR = 0;
    double _fireAtkV = 0, _fireAtkR = 0, _fireResistR = 0, _fireResistMaxR = 0;
    double _iceAtkV = 0, _iceAtkR = 0, _iceResistR = 0, _iceResistMaxR = 0;
    double _thunderAtkV = 0, _thunderAtkR = 0, _thunderResistR = 0, _thunderResistMaxR = 0;
    double _chaosAtkV = 0, _chaosAtkR = 0, _chaosResistR = 0, _chaosResistMaxR = 0;
    double _holyAtkV = 0, _holyAtkR = 0, _holyResistR = 0, _holyResistMaxR = 0;

    static void describe(Members<StatParts>& members);

protected:
    /// `sign` is 1 to add the block and -1 to take it away.
    void accumulate(const config_att& att, AttSource source, double sign);
};

}  // namespace velmora
