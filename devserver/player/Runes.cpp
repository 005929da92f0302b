/*
 * Creates, finds, removes and equips the runes in a player's saved list. A rune's record does not
 * say whether it is worn; that is known only by searching the fighters' slots for its id. Removing
 * and wearing both make that search first, so a rune sits in one slot at most and no slot is left
 * with the id of a removed one.
 */
#include "player/Runes.h"

#include <fmt/format.h>

#include <cmath>

#include "core/Refusal.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

constexpr int kPrefixPercent = 30;
constexpr int kRollSteps = 4;

// The value itself decides the rounding: 12.5 becomes 13, while 0.1234 becomes 0.123.
Json attribute(const Realm& realm, int id, double value) {
    const Json& name = realm.table("config_runes_att").row(id).at("name");
    return {{"a", id}, {"n", name}, {"v", value >= 1 ? std::round(value) : std::round(value * 1000) / 1000}};
}

// The curve's key joins stars and attribute, such as "3_7". Starting at 10 and growing by 2.5,
// level 4 gives 20.
Json mainAttribute(const Realm& realm, int id, const RuneOrder& order) {
    const Json& curve = realm.table("config_runes_mainAtt").row(fmt::format("{}_{}", order.stars, id));
    return attribute(realm, id, curve.at("initVal").get<double>() + order.level * curve.at("growVal").get<double>());
}

/// Prefixes and extras roll within the same ranges.
Json minorAttribute(const Realm& realm, int id) {
    const Json& range = realm.table("config_runes_prefixAtt").row(id);
    // Luck moves in quarters: a roll of 1 between 10 and 20 gives 12.5 before rounding.
    const double luck = double(realm.random(0, kRollSteps)) / kRollSteps;
    return attribute(realm, id, std::lerp(range.at("minVal").get<double>(), range.at("maxVal").get<double>(), luck));
}

}  // namespace

Json& runes(const Player& player) {
    return player.list("runes");
}

Json& runeById(const Player& player, int id) {
    Json* rune = findBy(runes(player), "i", id);
    require(rune, "You do not have that rune.");
    return *rune;
}

Json& addRune(const Player& player, const RuneOrder& order) {
    const Realm& realm = player.realm;
    realm.table("config_runes").row(order.kind);
    // The main attribute, the prefix and the extras all draw from this one list.
    std::vector<int> unused;
    for (const Json& row : realm.table("config_runes_att").rows())
        unused.push_back(row.at("id"));

    Json rune{{"i", player.newRecordId()}, {"t", order.kind}, {"s", order.stars},  {"l", order.level},
              {"c", order.extras},         {"a", ""},         {"e", Json::array()}};
    rune["p"] = order.slot > 0 ? order.slot : realm.random(1, kRuneSlots);
    rune["m"] = mainAttribute(realm, realm.draw(unused), order);
    // A roll of 30 still brings a prefix; 31 leaves an empty object.
    rune["f"] = realm.random(1, 100) <= kPrefixPercent ? minorAttribute(realm, realm.draw(unused)) : Json::object();
    for (int extra = 0; extra < order.extras; ++extra)
        rune["e"].push_back(minorAttribute(realm, realm.draw(unused)));
    return runes(player).emplace_back(std::move(rune));
}

Json removeRune(const Player& player, int id) {
    const Json rune = runeById(player, id);
    require(!slotHolding(player, id), "Take it off first.");
    eraseAll(runes(player), rune);
    return rune;
}

// Slots hold texts, so the id is compared as one. The pointer leads into the save and lasts until
// the lists change.
Json* slotHolding(const Player& player, int id) {
    for (Json* fighters : {&roles(player), &heroes(player)})
        for (Json& fighter : *fighters)
            for (Json& slot : fighter.at("runes"))
                if (slot == std::to_string(id)) return &slot;
    return nullptr;
}

void wearRune(const Player& player, Json& fighter, int id) {
    const int slot = runeById(player, id).at("p");
    require(!slotHolding(player, id), "Take it off first.");
    // Slots count from 1 and the array from 0. A rune replaced here becomes free without a change
    // to its own record.
    fighter.at("runes").at(slot - 1) = std::to_string(id);
}

}  // namespace velmora::server
