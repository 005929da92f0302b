#pragma once

#include <vector>

#include "battle/core/Forward.h"
#include "foundation/config/Row.h"
#include "platform/base/OrderedMap.h"

namespace velmora {

struct config_hero_relationship;

/// A bond between heroes who stand in the same wave.
struct HeroRelationship {
    Row<config_hero_relationship> config;
    std::vector<int> heroIds;
    /// The buffs that each of them gains.
    OrderedMap<int, std::vector<int>> heroBuffIds;

    /// In table order. A malformed row is logged and left out.
    static std::vector<HeroRelationship> getRelationShips(const std::vector<int>& heroIds);
    static std::vector<HeroRelationship> within(const Wave& wave);
};

}  // namespace velmora
