#pragma once

#include "game/Player.h"

namespace velmora::server {

/// Brings a character that has just been made to two fights before the end of the campaign's first chapter, as a
/// player who won every stage before them with all their stars would stand: their awards taken, the heroes that
/// joined on the way in the party, and the lessons up to there behind them.
void bringToChapterEnd(const Player& player);

}  // namespace velmora::server
