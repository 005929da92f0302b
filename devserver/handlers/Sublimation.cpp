// What the veteran has sublimated; the sublimation actions themselves are the heroes' and the main character's.

#include "game/Feature.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

/// The veteran has sublimated the strongest hero twice and the main character once, and placed no point yet.
void seedVeteran(const Player& player) {
    constexpr int kStrongestHero = 3013;
    heroByType(player, kStrongestHero)["superStar"]["lv"] = 2;
    mainRole(player)["superStar"]["lv"] = 1;
}

const Registration registration({.name = "sublimation", .seedVeteran = seedVeteran});

}  // namespace
}  // namespace velmora::server
