#pragma once

#include <string>
#include <string_view>
#include <vector>

// Monster lists as the stage tables and the servers write them: two texts split by ",", one of monster ids and one of
// their levels, place by place.
namespace velmora {

struct MonsterSlot {
    /// Its place in the list, empty places included.
    int slot = 0;
    int id = 0;
    int level = 0;
};

/// Leaves out the empty places, whose id is 0 or no number. Throws for a monster without its level.
std::vector<MonsterSlot> monsterSlots(std::string_view ids, std::string_view levels);

/// The sprite of a monster's element, by its `atkType` of 1 to 6; empty for any other.
std::string elementIconOf(int atkType);

}  // namespace velmora
