#pragma once

#include <string>
#include <vector>

#include "game/Player.h"

// What the combined rankings take from the guilds.
namespace velmora::server::guild {

struct Summary {
    int gid = 0, level = 0, icon = 0;
    std::string name;
    std::vector<Player> members;
};

/// Every guild of the realm, with its members.
std::vector<Summary> summaries(const Realm& realm);
/// Shares players who have just come to the realm out among its guilds, each to the next guild that takes their level
/// and has room.
void recruit(const Realm& realm, const std::vector<Player>& newcomers);
/// The player owns a guild, the one they are in or a new one, with a manager and a member beside them and a player's
/// request to join: what a test needs to appoint, dismiss, hand over and answer.
void gather(const Player& player);

}  // namespace velmora::server::guild
