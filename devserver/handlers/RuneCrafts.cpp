#include <fmt/format.h>

#include "core/Text.h"
#include "game/Feature.h"
#include "player/Runes.h"

namespace velmora::server {
namespace {

/// A strengthening attempt that failed: the coins are spent and the rune keeps its level. It is no success code, so
/// the client counts it as a failed roll and goes on with an auto run.
constexpr int kMissedRoll = 10;
constexpr int kMaxLevel = 15;
constexpr int kCraftLevel = 12;
/// From this level on, each level takes one failed attempt before it succeeds, so that luck never decides a run.
constexpr int kFirstHardLevel = 2;

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : text) {
        if (c == separator) {
            parts.push_back(std::exchange(part, {}));
        } else {
            part += c;
        }
    }
    if (!text.empty()) parts.push_back(part);
    return parts;
}

int strengthenCost(const Realm& realm, const Json& rune) {
    const Json costs = parsed(realm.constant("runesStrengthenCost"));
    const auto list = split(costs.value(std::to_string(rune.at("s").get<int>()), std::string()), ',');
    const int level = rune.at("l");
    return level < int(list.size()) ? std::stoi(list[std::size_t(level)]) : 0;
}

Json runesReply(const Player& player) {
    return {{"runes", jsonText(runes(player))}};
}

Json strengthen(Call& call) {
    const Player player = call.player();
    const int id = call.integer("targetRunes");
    Json& rune = runeById(player, id);
    const int level = rune.at("l");
    require(level < kMaxLevel, "This rune is at its highest level.");
    chargeGold(player, strengthenCost(player.realm, rune));
    Json& misses = player.document("runeMisses");
    const std::string key = std::to_string(id);
    if (level >= kFirstHardLevel && misses.value(key, -1) != level) {
        misses[key] = level;
        call.code = kMissedRoll;
        call.message = "The strengthening failed.";
        return runesReply(player);
    }
    misses.erase(key);
    rune["l"] = level + 1;
    Json& main = rune["m"];
    const Json& curve = player.realm.table("config_runes_mainAtt")
                            .row(fmt::format("{}_{}", rune.at("s").get<int>(), main.at("a").get<int>()));
    const double grown = level + 1 == kMaxLevel
                             ? curve.at("maxVal").get<double>()
                             : curve.at("initVal").get<double>() + (level + 1) * curve.at("growVal").get<double>();
    main["v"] = grown >= 1 ? std::round(grown) : std::round(grown * 1000) / 1000;
    return runesReply(player);
}

/// "0_76_10,1_100": ten stones of item 76 and 100 gold.
void chargeRecast(const Player& player) {
    for (const std::string& entry : split(player.realm.constant("runeSrecatePrice"), ',')) {
        const auto parts = split(entry, '_');
        if (parts.size() >= 3 && parts[0] == "0") chargeItem(player, std::stoi(parts[1]), std::stoi(parts[2]));
        if (parts.size() >= 2 && parts[0] == "1") chargeGold(player, std::stoi(parts[1]));
    }
}

/// The roll that waits to be kept, one per player: a newer roll replaces it.
Json& pendingRecast(const Player& player) {
    return player.document("runeRecast");
}

Json recast(Call& call) {
    const Player player = call.player();
    const int id = call.integer("runeid");
    const Json& rune = runeById(player, id);
    require(rune.at("l") >= kCraftLevel, "Only a rune of +12 or more can be recast.");
    chargeRecast(player);
    const int extras = int(rune.at("e").size());
    const RuneOrder order{.kind = rune.at("t"), .stars = rune.at("s"), .slot = rune.at("p"), .extras = extras};
    // A scratch rune gives rolls of the same kind; only its extras are kept.
    Json rolled = addRune(player, order).at("e");
    runes(player).erase(runes(player).end() - 1);
    pendingRecast(player) = {{"runeid", id}, {"e", rolled}};
    return {{"runeid", id}, {"secondatt", rolled}};
}

Json keepRecast(Call& call) {
    const Player player = call.player();
    const int id = call.integer("runeid");
    Json& pending = pendingRecast(player);
    require(pending.value("runeid", 0) == id, "There is nothing to keep.");
    runeById(player, id)["e"] = pending.at("e");
    pending = Json::object();
    return runesReply(player);
}

/// The veteran keeps a free rune that is ready for recasting.
void seedVeteran(const Player& player) {
    addRune(player, {.kind = 3, .stars = 5, .slot = 2, .extras = 3, .level = kCraftLevel});
}

const Registration registration({
    .name = "rune crafts",
    .actions = {{"UserRunes.strengthRunes", strengthen},
                {"UserRunes.recastRune", recast},
                {"UserRunes.saverecastRune", keepRecast}},
    .seedVeteran = seedVeteran,
});

}  // namespace
}  // namespace velmora::server
