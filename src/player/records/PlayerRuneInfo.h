#pragma once

#include "player/records/RuneVO.h"

namespace velmora {

/// Another player's runes, and how far their divination has come.
struct player_rune_info {
    explicit player_rune_info(const JsonData& json);

    RuneList myRune;
    int uid = 0;
    JsonData runes;
    int divineLevel = 0;
    int divineExp = 0;
    int divineStatus = 0;
    int divineTimes = 0;
};

}  // namespace velmora
