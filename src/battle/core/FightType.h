#pragma once

#include "platform/base/EnumNames.h"

namespace velmora {

/// The kind of a fight, or of a line-up that leads to none. The names appear in stored keys and in the fight tips.
enum class FightType {
    Review = -3,
    Defend = -2,
    None = -1,
    Main = 0,
    Hard,
    Hero,
    Activity,
    Battle,        ///< The arena.
    BattleRecord,  ///< A replay.
    SkyTower,
    Show,
    Random,
    Expedition,
    ChallengeHall,
    GuildBoss,
    BackAuto,
    MineRob,
    MineHold,
    MineDefend,
    SkyBattleDefend,
    SkyBattleDefend_2,
    SkyBattleDefend_3,
};
VELMORA_ENUM_NAMES(FightType, Review, Defend, None, Main, Hard, Hero, Activity, Battle, BattleRecord, SkyTower, Show,
                   Random, Expedition, ChallengeHall, GuildBoss, BackAuto, MineRob, MineHold, MineDefend,
                   SkyBattleDefend, SkyBattleDefend_2, SkyBattleDefend_3);

}  // namespace velmora
