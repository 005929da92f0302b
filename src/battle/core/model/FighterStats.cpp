/*
 * Works out a fighter's effective stats from stored parts, buff ratios and buff actions that
 * depend on the state of the fight. forEachAction visits the actions with a given code, and the
 * visitors here add up their fields. overridden and setValue let a set value stand in for a
 * computed one, while the WithoutFuWen variants take the _fuwen share back out of the ratios.
 */
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/rules/ForEachAction.h"
#include "battle/core/rules/Targets.h"
#include "platform/base/Numbers.h"

namespace velmora {
namespace {

using enum BuffSpecialAction;

constexpr double kLowestAtkRatio = -0.8;

}  // namespace

// Only actions with exactly two fields count, and field 1 is the amount.
float FightRoleModel::actionSum(BuffSpecialAction code) const {
    float sum = 0;
    forEachAction(*this, code, [&](const BufferModel&, const RuleText& action) {
        if (action.fieldCount() == 2) sum += action[1].toFloat();
    });
    return sum;
}

// Each action whose field 2 names the attribute adds field 3 times a count: 0.05 with a count of 4
// adds 0.2. Field 1 chooses the count, either the current MP of the side in field 4 or the number
// of buffs with the id in field 5 on living teammates. Without a team or a state machine the sum
// is 0.
double FightRoleModel::countedByBuffs(std::string_view attName) const {
    enum Source { kMp = 1, kBuffsOnTeam };
    constexpr int kOwnSide = 2;
    if (!ownTeam || !rsm) return 0;

    double sum = 0;
    forEachAction(*this, SOME_BODY_BUFF_OR_MP_CHANGE_MY_ATT, [&](const BufferModel&, const RuleText& action) {
        if (action[2].text() != attName) return;
        int count = 0;
        if (action[1].toInt() == kMp) {
            count = (action[4].toInt() == kOwnSide ? ownTeam.get() : enermyTeam())->currentMp();
        } else if (action[1].toInt() == kBuffsOnTeam) {
            for (const RoleStateMachine* mate : living(rsm->getTeammate()))
                count += mate->frm->getBuffCount(action[5].toInt());
        }
        sum += action[3].toFloat() * float(count);
    });
    return sum;
}

double FightRoleModel::atkR() const {
    return std::max(overridden("atkR", _atkR), kLowestAtkRatio);
}

double FightRoleModel::buffAtkR() const {
    // Counted buffs add to attack only alongside one that feeds on lost HP.
    if (!hasAction(LESSHP_MOREATK)) return _buffAtkR;
    return changeAttByBuff("atkR") + (_buffAtkR + percentLost() * actionSum(LESSHP_MOREATK));
}

// With atkV 1000, atkR 0.5, buffAtkR 0.2 and _fuwenAtkV 100 this gives (100 + 1500) * 1.2 = 1920,
// so the _fuwen value grows with buffs but not with atkR.
double FightRoleModel::finalAtk() const {
    return (_fuwenAtkV + atkV() * (atkR() + 1)) * (buffAtkR() + 1);
}

double FightRoleModel::defence() const {
    const double ratio = (overridden("defenceR", _defenceR) + 1) + changeAttByBuff("defenceR");
    return std::max((_fuwenDefenceV + overridden("defenceV", _defenceV) * ratio) * (_buffDefenceR + 1), 1.0);
}

int FightRoleModel::speedVByBuffs() const {
    if (const double* set = setValue("speedV")) return castToInt(*set);
    const double speed = plainSpeed();
    if (!hasAction(LESSHP_MORESPEED)) return castToInt(speed);
    return castToInt((percentLost() * actionSum(LESSHP_MORESPEED) + 1) * speed);
}

double FightRoleModel::hpMaxWithoutFuWen() const {
    return _hpMaxV * (1 + _hpMaxR - _fuwenHpMaxR) * (1 + _buffHpMaxR);
}

double FightRoleModel::finalAtkWithoutFuWen() const {
    return atkV() * (atkR() + 1 - _fuwenAtkR) * (buffAtkR() + 1);
}

double FightRoleModel::defenceWithoutFuWen() const {
    return _defenceV * (1 + _defenceR - _fuwenDefenceR) * (1 + _buffDefenceR);
}

int FightRoleModel::speedVWithoutFuWen() const {
    return castToInt(_speedV * (1 + _speedR - _fuwenSpeedR) * (1 + _buffSpeedR));
}

float FightRoleModel::missForLostHp() const {
    float forLostHp = 0;
    forEachAction(*this, LESS_HP_MORE_MISS, [&](const BufferModel&, const RuleText& action) {
        const float perPercent = action[1].toFloat(), limit = action[2].toFloat();
        const float gain = perPercent * float(percentLost());
        // The limit bounds gains of either sign: 0.5 per percent at 60 lost gives 30, cut to a
        // limit of 20, while -0.5 with a limit of -20 stops at -20.
        forLostHp += perPercent > 0 ? std::min(gain, limit) : std::max(gain, limit);
    });
    return forLostHp;
}

double FightRoleModel::criOddsV() const {
    if (const double* set = setValue("criOddsV")) return (criOddsR() + 1) * *set;
    return (criOddsR() + 1 + changeAttByBuff("criOddsR")) * _criOddsV;
}

double FightRoleModel::blockR() const {
    return overridden("blockR", _blockR + changeAttByBuff("blockR"));
}

double FightRoleModel::reductionByHeads(double reduction) const {
    if (!rsm) return reduction;
    forEachAction(*this, GETDAMAGEREV_CHANGE_WITH_ROLE, [&](const BufferModel& buff, const RuleText& action) {
        const Fighters group = living(getRoleByType(rsm.get(), nullptr, RoleGroup(action[1].toInt())));
        const auto heads = filterRole(group, action[2].text()).size();
        reduction += action[3].toFloat() * float(heads);
        // Working out the reduction also sends floating text for each action, so a call is not a
        // silent read.
        rsm->floatText({FloatingText::Kind::BuffTrigger, double(buff.buffId), fmt::format("x{}", heads)});
    });
    return reduction;
}

double FightRoleModel::getReDamageRev() const {
    // At -1 the healing factor in addhp is 0, so this floor keeps a stored penalty from turning
    // healing into damage.
    return overridden("getReDamageRev", std::max(_getReDamageRev, -1.0));
}

}  // namespace velmora
