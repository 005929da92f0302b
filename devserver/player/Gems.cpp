/*
 * Keeps a player's loose gems as one counted stack for each kind and level.
 */
#include "player/Gems.h"

namespace velmora::server {
namespace {

// A missing stack is added with a count of 0, so callers can add to it directly.
Json& stackOf(const Player& player, int kind, int level) {
    for (Json& stack : gems(player))
        if (stack.at("t") == kind && stack.at("l") == level) return stack;
    return gems(player).emplace_back(Json{{"t", kind}, {"l", level}, {"n", 0}});
}

}  // namespace

Json& gems(const Player& player) {
    return player.list("gems");
}

void addGems(const Player& player, int kind, int level, int count) {
    // The row itself is unused; looking it up first means that a kind it rejects gets no stack.
    player.realm.table("config_gem").row(kind);
    addTo(stackOf(player, kind, level)["n"], count);
}

}  // namespace velmora::server
