#pragma once

#include <vector>

#include "common/items/Goods.h"
#include "foundation/config/Row.h"
#include "foundation/json/JsonData.h"

namespace velmora {

struct config_dungeon;
struct config_monster;

struct StageMonster {
    Row<config_monster> row;
    int level = 0;
};

/// Each kind of monster once: the leader of the last wave, and then the others from the first wave on.
std::vector<StageMonster> monstersOf(const config_dungeon& stage);

/// What the rounds of a sweep yielded. Like goods are added up, but equipment and runes stay piece by piece.
GoodsList gatherSweepAwards(const JsonData& rounds);

}  // namespace velmora
