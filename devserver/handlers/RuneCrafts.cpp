// Rune crafts: strengthening, recasting, enchanting, divination and changing a rune's extra attribute.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/Text.h"
#include "game/Feature.h"
#include "handlers/Divination.h"
#include "player/Runes.h"

namespace velmora::server {
namespace {

/// A strengthening attempt that failed: the coins are spent and the rune keeps its level. It is no success code, so
/// the client counts it as a failed roll and goes on with an auto run.
constexpr int kMissedRoll = 10;
constexpr int kMaxLevel = 15;
constexpr int kCraftLevel = 12;
/// Levels 3, 6, 9 and 12 each bring an extra attribute that the rune lacks.
constexpr int kLevelsPerExtra = 3;
/// From this level on, each level takes one failed attempt before it succeeds, so that luck never decides a run.
constexpr int kFirstHardLevel = 2;
/// Enchanting stones, as the sample tables name them.
constexpr int kGrowthStone = 77, kChangeStone = 78;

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

/// An extra attribute of the rune's kind and stars that the rune does not have yet, rolled on a scratch rune of which
/// only the roll is kept.
Json freshExtra(const Player& player, const Json& rune) {
    std::vector<int> taken{rune.at("m").at("a").get<int>()};
    if (rune.at("f").contains("a")) taken.push_back(rune.at("f").at("a"));
    for (const Json& other : rune.at("e"))
        taken.push_back(other.at("a"));
    const RuneOrder order{.kind = rune.at("t"), .stars = rune.at("s"), .slot = rune.at("p"), .extras = 5};
    const Json rolled = addRune(player, order).at("e");
    runes(player).erase(runes(player).end() - 1);
    for (const Json& roll : rolled)
        if (std::ranges::find(taken, roll.at("a").get<int>()) == taken.end()) return roll;
    return Json();
}

/// One level up, with the main attribute that the level gives. Each third level brings the next extra attribute to a
/// rune that has fewer than one for every three levels, as the level-up dialog tells the player beforehand.
void raiseLevel(const Player& player, int id) {
    Json& rune = runeById(player, id);
    const int level = rune.at("l").get<int>() + 1;
    rune["l"] = level;
    Json& main = rune["m"];
    const Json& curve = player.realm.table("config_runes_mainAtt")
                            .row(fmt::format("{}_{}", rune.at("s").get<int>(), main.at("a").get<int>()));
    const double grown = level == kMaxLevel
                             ? curve.at("maxVal").get<double>()
                             : curve.at("initVal").get<double>() + level * curve.at("growVal").get<double>();
    main["v"] = grown >= 1 ? std::round(grown) : std::round(grown * 1000) / 1000;
    if (level % kLevelsPerExtra != 0 || level > kCraftLevel || int(rune.at("e").size()) >= level / kLevelsPerExtra)
        return;
    Json extra = freshExtra(player, rune);
    if (!extra.is_null()) runeById(player, id)["e"].push_back(std::move(extra));
}

Json runesReply(const Player& player) {
    return {{"runes", jsonText(runes(player))}};
}

/// The two free runes of the target's kind and level that a combine uses up, as the combine page chooses them.
std::vector<int> combinePartners(const Player& player, int id) {
    const Json target = runeById(player, id);
    std::vector<int> partners;
    for (const Json& rune : runes(player)) {
        if (partners.size() == 2) break;
        if (rune.at("i") == id || rune.at("t") != target.at("t") || rune.at("l") != target.at("l")) continue;
        if (!slotHolding(player, rune.at("i"))) partners.push_back(rune.at("i"));
    }
    return partners;
}

/// Three runes of one kind and level (the target may be worn) become the target, a level higher.
Json combine(Call& call, const std::vector<int>& partners) {
    const Player player = call.player();
    const int id = call.integer("targetRunes");
    const int level = runeById(player, id).at("l");
    require(level < kMaxLevel, "This rune is at its highest level.");
    const auto costs = split(player.realm.constant("runesStrengthNeedCoin"), ',');
    if (level >= 1 && level <= int(costs.size())) chargeGold(player, std::stoi(costs[std::size_t(level - 1)]));
    for (const int partner : partners)
        removeRune(player, partner);
    raiseLevel(player, id);
    return runesReply(player);
}

Json strengthen(Call& call) {
    // The combine page and the level-up dialog send the same request: a rune with two free twins is combined.
    if (const auto partners = combinePartners(call.player(), call.integer("targetRunes")); partners.size() == 2)
        return combine(call, partners);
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
    raiseLevel(player, id);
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

/// The "injection" or "change" entry of the enchanting settings for that stone kind.
Json stoneEntry(const Realm& realm, const char* list, int itemType) {
    for (const Json& entry : parsed(realm.constant("runeEnchantingConf")).value(list, Json::array()))
        if (entry.at("id") == itemType) return entry;
    throw Refusal("That stone does not serve here.");
}

Json& extraOf(Json& rune, int attrid) {
    for (Json& extra : rune.at("e"))
        if (extra.at("a") == attrid) return extra;
    throw Refusal("The rune has no such trait.");
}

/// Pays one stone of the stack and the gold of its entry, and gives the entry.
Json payForStone(Call& call, const char* list, Json& rune) {
    const Player player = call.player();
    require(rune.at("l") >= kCraftLevel, "Only a rune of +12 or more can be enchanted.");
    const int stack = call.integer("itemid");
    const int itemType = itemOfStack(player, stack);
    Json entry = stoneEntry(player.realm, list, itemType);
    chargeItem(player, itemType, 1);
    chargeGold(player, std::stoi(entry.at("coin").get<std::string>()));
    return entry;
}

double rounded(double value) {
    return value >= 1 ? std::round(value) : std::round(value * 1000) / 1000;
}

Json enchant(Call& call) {
    const Player player = call.player();
    Json& rune = runeById(player, call.integer("runeid"));
    Json& extra = extraOf(rune, call.integer("attrid"));
    const Json entry = payForStone(call, "injection", rune);
    const double base = extra.contains("b") ? extra.at("b").get<double>() : extra.at("v").get<double>();
    const int share = player.realm.random(entry.at("min"), entry.at("max"));
    extra["b"] = base;
    extra["v"] = rounded(extra.at("v").get<double>() + std::max(base * share / 100, base >= 1 ? 1.0 : 0.001));
    return runesReply(player);
}

Json changeExtra(Call& call) {
    const Player player = call.player();
    Json& rune = runeById(player, call.integer("runeid"));
    extraOf(rune, call.integer("attrid"));
    const Json entry = payForStone(call, "change", rune);
    bool fits = false;
    for (const std::string& star : split(entry.at("star").get<std::string>(), ','))
        fits = fits || std::stoi(star) >= rune.at("s").get<int>();
    require(fits, "This stone cannot change a rune of so many stars.");
    const int id = rune.at("i");
    Json extra = freshExtra(player, rune);
    if (!extra.is_null()) extraOf(runeById(player, id), call.integer("attrid")) = std::move(extra);
    return runesReply(player);
}

// Divination. A draw at a rank lights the next rank, and a draw at a lit rank above the first puts it out again; a draw
// at the first rank that is the player's fourth, eighth … fails and gives half its price back. Nothing is left to
// chance but the rune drawn.

constexpr int kRanks = 5;
constexpr int kBatchDraws = 10;
constexpr int kFailingEvery = 4;

}  // namespace

Json& divination(const Player& player) {
    Json& state = player.document("divination");
    if (!state.contains("divineLevel"))
        state = {{"divineLevel", 1}, {"divineExp", 0}, {"divineStatus", 0}, {"divineTimes", 0}};
    return state;
}

namespace {

bool isLit(const Json& state, int rank) {
    return rank == 1 || (state.at("divineStatus").get<int>() >> (rank - 2) & 1) != 0;
}

int highestLit(const Json& state) {
    int highest = 1;
    for (int rank = 2; rank <= kRanks; ++rank)
        if (isLit(state, rank)) highest = rank;
    return highest;
}

Json drawOnce(const Player& player, Json& state, int rank) {
    require(rank >= 1 && rank <= kRanks && isLit(state, rank), "That rank is not lit.");
    const Realm& realm = player.realm;
    const int level = state.at("divineLevel");
    const Json& row = realm.table("config_runes_divine").row(100 * rank + level);
    chargeGold(player, row.at("price"));
    const int times = state.at("divineTimes").get<int>() + 1;
    state["divineTimes"] = times;
    int status = state.at("divineStatus");
    if (rank >= 2) status &= ~(1 << (rank - 2));
    if (rank < kRanks) status |= 1 << (rank - 1);
    state["divineStatus"] = status;
    int exp = state.at("divineExp").get<int>() + row.value("exp", 0);
    state["divineExp"] = exp;
    std::vector<int> thresholds;
    for (const std::string& part : split(realm.constant("runesDivineLevelupExp"), ','))
        thresholds.push_back(std::stoi(part));
    int grown = level;
    while (grown + 1 < int(thresholds.size()) && exp >= thresholds[std::size_t(grown)])
        ++grown;
    state["divineLevel"] = grown;
    if (rank == 1 && times % kFailingEvery == 0) {
        const int back = row.value("failGiveBack", 0);
        grant(player, {{.id = item::kGold, .count = back}});
        return {{"type", 0}, {"giveBack", back}};
    }
    std::vector<int> kinds;
    for (const Json& kind : realm.table("config_runes").rows())
        kinds.push_back(kind.at("id"));
    const Json& rune = addRune(player, {.kind = realm.draw(kinds), .stars = rank, .extras = rank - 1});
    return {{"type", 2}, {"f", {{"id", rune.at("i")}}}};
}

Json divine(Call& call) {
    const Player player = call.player();
    Json& state = divination(player);
    Json progress = Json::array();
    if (call.integer("divineType") == 2) {
        for (int draw = 0; draw < kBatchDraws; ++draw)
            progress.push_back(drawOnce(player, state, highestLit(state)));
    } else {
        progress.push_back(drawOnce(player, state, call.integer("divineRank")));
    }
    Json userRunes = state;
    userRunes["runes"] = jsonText(runes(player));
    return {{"progress", progress}, {"userRunes", userRunes}};
}

/// The veteran keeps a free rune that is ready for recasting.
void seedVeteran(const Player& player) {
    addRune(player, {.kind = 3, .stars = 5, .slot = 2, .extras = 3, .level = kCraftLevel});
    grant(player, {{.id = kGrowthStone, .count = 5}, {.id = kChangeStone, .count = 2}});
    // And three alike, to combine.
    for (int made = 0; made < 3; ++made)
        addRune(player, {.kind = 6, .stars = 3, .slot = 4, .level = 2});
}

const Registration registration({
    .name = "rune crafts",
    .actions = {{"UserRunes.strengthRunes", strengthen},
                {"UserRunes.recastRune", recast},
                {"UserRunes.saverecastRune", keepRecast},
                {"UserRunes.enchantingRune", enchant},
                {"UserRunes.divine", divine},
                {"UserRunes.changeSecondAttrRune", changeExtra}},
    .seedVeteran = seedVeteran,
});

}  // namespace
}  // namespace velmora::server
