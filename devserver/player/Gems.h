#pragma once

#include "game/Player.h"

namespace velmora::server {

/// The document "gems": a stack {"t": kind, "l": level, "n": count} for each kind and level that is not in a socket.
/// Replies carry it as `jsonText`.
Json& gems(const Player& player);

void addGems(const Player& player, int kind, int level, int count);
}  // namespace velmora::server
