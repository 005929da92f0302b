#pragma once

#include "game/Call.h"
#include "game/Player.h"

namespace velmora::server {

/// Notes that a friend's unit fights for the player, and refuses while that friend is resting. A stranger needs no
/// rest.
void takeHelp(const Player& player, int helperUid);

/// The uids of the player's friends.
std::vector<int> friendsOf(const Player& player);

/// Another player's profile as the reader sees it: the realm's own players sign in the reader's language.
Json profileSeenBy(const Call& reader, const Player& other);

}  // namespace velmora::server
