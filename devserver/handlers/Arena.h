#pragma once

#include <array>
#include <vector>

#include "game/Player.h"

// What the sky arena takes from the arena: its players, best first, and the records that fights are built from.
namespace velmora::server::arena {

/// Everybody who has fought, and the rivals, best first; it brings the rivals in at the first call.
std::vector<Player> ladder(const Realm& realm);
/// A player's record as the arena's opponents and the fight service's jobs carry it.
Json rankRecord(const Player& player);
/// A player with a whole kit and that arena score, whose heroes (0 for none) defend.
Player createContender(const Realm& realm, const char* name, int sex, int level, int score,
                       const std::array<int, 3>& heroes);

}  // namespace velmora::server::arena
