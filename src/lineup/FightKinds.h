#pragma once

#include <array>

#include "battle/core/FightType.h"

namespace velmora {

// The families of fights that the line-up treats alike.

inline constexpr std::array kSkyDefenceGroups{FightType::SkyBattleDefend, FightType::SkyBattleDefend_2,
                                              FightType::SkyBattleDefend_3};

constexpr bool isCampaignFight(FightType type) {
    return type == FightType::Main || type == FightType::Hard || type == FightType::Hero;
}

/// Units carry their wounds from one of these fights to the next.
constexpr bool isTrial(FightType type) {
    return type == FightType::SkyTower || type == FightType::Expedition;
}

constexpr bool isMineFight(FightType type) {
    return type == FightType::MineRob || type == FightType::MineHold || type == FightType::MineDefend;
}

constexpr bool isSkyDefence(FightType type) {
    return type >= kSkyDefenceGroups.front() && type <= kSkyDefenceGroups.back();
}

}  // namespace velmora
