#pragma once

#include "game/Player.h"

namespace velmora::server {

/// Notes that a friend's unit fights for the player, and refuses while that friend is resting. A stranger needs no
/// rest.
void takeHelp(const Player& player, int helperUid);

/// The uids of the player's friends.
std::vector<int> friendsOf(const Player& player);

}  // namespace velmora::server
