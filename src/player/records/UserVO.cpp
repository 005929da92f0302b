/*
 * Registers the player's profile as a script class and names its fields for the type description;
 * a field added to the struct is described only once it joins this list.
 */
#include "player/records/UserVO.h"

#include "platform/script/ScriptClass.h"

namespace velmora {

VELMORA_SCRIPT_CLASS(UserVO);

void UserVO::describe(Members<UserVO>& members) {
    VELMORA_FIELDS(members, uid, name, headIcon, coin, rmb, level, exp, ct, imei, lastLogin, energy, lastEnergyTime,
                   currentPositionNum, sign, arenaCT, arenaBT, specialFT, tutorialStep, todayEnergyBuyTime,
                   areanLastFightTime, firstLottery, vipEndTime, yuekaleiji, foreverYueKa, language, juanxianZhi,
                   todayJuanXian, achievements, useAchievement);
}

}  // namespace velmora
