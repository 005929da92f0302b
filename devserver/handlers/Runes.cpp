// The rune panel: putting runes on and taking them off, and the rune list.

#include "player/Runes.h"

#include "game/Feature.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

/// For stars that the constant has no price for.
constexpr int kDearestUnload = 50000;

/// What the client needs after a change of anybody's rune slots.
Json runeSlots(const Player& player) {
    return {{"runes", jsonText(mainRole(player).at("runes"))}, {"heros", jsonText(heroRecords(player))}};
}

Json& runeWearer(const Call& call) {
    const int heroType = call.integer("heroType", 0);
    return heroType > 0 ? heroByType(call.player(), heroType) : mainRole(call.player());
}

/// The client works the same price out before it asks.
int unloadCost(const Player& player, int stars) {
    const std::string prices = player.realm.constant("runesUnloadCost");
    std::vector<int> costs;
    for (std::size_t start = 0; start <= prices.size();) {
        const std::size_t comma = std::min(prices.find(',', start), prices.size());
        if (comma > start) costs.push_back(std::stoi(prices.substr(start, comma - start)));
        start = comma + 1;
    }
    stars = std::max(stars, 1);
    return std::ssize(costs) < stars ? kDearestUnload : costs[std::size_t(stars - 1)];
}

Json getRunes(Call& call) {
    const Player player = call.player();
    Json reply{{"runes", jsonText(runes(player))}};
    // Divination keeps its level, experience and status beside the runes.
    const Json& divination = player.document("divination");
    for (const char* key : {"divineLevel", "divineExp", "divineStatus"})
        if (divination.is_object() && divination.contains(key)) reply[key] = divination.at(key);
    return reply;
}

Json putOnRune(Call& call) {
    const int id = call.integer("runesId");
    require(runeById(call.player(), id).at("p").get<int>() - 1 == call.integer("position"),
            "That rune does not fit there.");
    wearRune(call.player(), runeWearer(call), id);
    return runeSlots(call.player());
}

Json takeOffRune(Call& call) {
    const Player player = call.player();
    Json& slot = runeWearer(call).at("runes").at(call.integer("position"));
    require(slot == call.text("runesId"), "You do not have that rune.");
    chargeGold(player, unloadCost(player, runeById(player, call.integer("runesId")).at("s")));
    slot = kNoRune;
    return runeSlots(player);
}

/// Makes runes to order, as the developers' tools ask.
Json makeRunes(Call& call) {
    const Player player = call.player();
    const int number = call.integer("number");
    require(number > 0 && number <= 100, "Ask for 1 to 100 runes.");
    for (int made = 0; made < number; ++made) {
        addRune(player, {.kind = call.integer("type"),
                         .stars = std::clamp(call.integer("star"), 1, 6),
                         .slot = std::clamp(call.integer("position"), 0, kRuneSlots),
                         .extras = std::clamp(call.integer("secondAttnum"), 0, 4),
                         .level = std::max(call.integer("level"), 0)});
    }
    return {{"runes", jsonText(runes(player))}};
}

const Registration registration({
    .name = "runes",
    .actions = {{"UserRunes.getUserRunes", getRunes},
                {"UserRunes.equipRunesToRole", putOnRune},
                {"UserRunes.equipRunesToHero", putOnRune},
                {"UserRunes.unloadRunes", takeOffRune},
                {"UserRunes.addRunes", makeRunes}},
});

}  // namespace
}  // namespace velmora::server
