#pragma once

#include "game/Call.h"
#include "game/Player.h"

// The gifts of the evolve activity: a hero that advances far enough has a week of gifts, one a day.
namespace velmora::server {

/// The client's form of the player's tracks, by hero type: "finishtime", "able", "finish" and "config".
Json evolveTracks(const Player& player);

/// Starts the hero's week when it has just reached the grade for it, and tells the client so through `sys`.
void offerEvolveGifts(Call& call, int heroType);

}  // namespace velmora::server
