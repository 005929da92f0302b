#pragma once

#include "game/Player.h"

namespace velmora::server {

/// The guild whose chat the player hears; 0 for none. The guild's handlers set it as they start.
inline int (*guildOfPlayer)(const Player& player) = [](const Player&) { return 0; };

}  // namespace velmora::server
