#pragma once

#include "game/Player.h"

namespace velmora::server {

/// The player's divination: "divineLevel" (from 1), "divineExp", "divineStatus" (bit r − 2 lights rank r) and
/// "divineTimes". The rune list's reply may carry these beside "runes".
Json& divination(const Player& player);

}  // namespace velmora::server
