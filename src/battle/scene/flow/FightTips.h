#pragma once

#include <string>

#include "battle/core/FightType.h"

namespace velmora {

/// A tip to read while the fight loads: on its dungeon or chapter, else on its kind, else for the player's level.
/// Empty when there is none.
std::string getFightTip(FightType ftype, int dungeonId);

}  // namespace velmora
