#pragma once

#include "game/Player.h"

namespace velmora::server {

/// The guild whose chat the player hears; 0 for none. It is the guild's own record of the member.
inline int guildOfPlayer(const Player& player) {
    return player.document("guildMember").value("guildId", 0);
}

}  // namespace velmora::server
