#pragma once

#include <string>

#include "platform/base/TypeInfo.h"

namespace velmora {

/// A player's profile, one's own or another's. Times are in server seconds.
struct UserVO {
    int uid = 0;
    std::string name;
    std::string headIcon;
    int coin = 0;
    int rmb = 0;  ///< Diamonds.
    int level = 0;
    int exp = 0;  ///< All that was ever gained, as `config_level::exp` counts it too.
    int ct = 0;   ///< When the account was created.
    std::string imei;
    int lastLogin = 0;
    int energy = 0;
    int lastEnergyTime = 0;
    int currentPositionNum = 0;
    std::string sign;
    int arenaCT = 0;    ///< Arena challenges left today.
    int arenaBT = 0;    ///< Arena challenges bought today.
    int specialFT = 0;  ///< 0 until the opening fight is over.
    int tutorialStep = 0;
    int todayEnergyBuyTime = 0;
    int areanLastFightTime = 0;
    int firstLottery = 0;
    int vipEndTime = 0;  ///< When the monthly card runs out.
    int yuekaleiji = 0;  ///< The monthly card's total.
    int foreverYueKa = 0;
    std::string language;
    int juanxianZhi = 0;         ///< Guild donation points.
    int todayJuanXian = 0;       ///< Guild donations made today.
    std::string achievements;    ///< Ids split by ",".
    std::string useAchievement;  ///< The one whose frame is worn, if any.

    static void describe(Members<UserVO>& members);
};

}  // namespace velmora
