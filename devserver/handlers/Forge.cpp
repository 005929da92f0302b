// The forge and the alchemy.
//
// The forge's document holds the energy, today's forges by recipe ("today"), every piece ever forged with its count
// ("done", which the player cards show too), the purchases of the day, and the token of a pending suffix roll. A suffix
// roll needs the token that the pre-forge issued, once; its grade (0 to 2) gives that many times two of the recipe's
// material, and nothing at grade 0 but a little experience.
//
// The alchemy's document counts today's plays and purchases and trains the job, whose level sets the coins that each
// multiplier is worth.

#include <algorithm>

#include "game/Feature.h"
#include "player/Equipment.h"

namespace velmora::server {
namespace {

constexpr int kStartingEnergy = 3, kEnergyPerPurchase = 5, kEnergyPrice = 20;
constexpr int kWantsMoney = 15;
// Values that may stand in a recipe's "lv" in place of a level. The first opens the recipe only to
// those who have forged it before, the second also to those who hold some of its material.
constexpr int kOnceForged = -1, kWithMaterial = -2;
constexpr int kSuffixExperience = 10;
// The number of turns in one play of the alchemy, which sets the bounds for the total that a
// client may report.
constexpr int kTurns = 5;

// Adds only the members that are missing, so saved values stay and the other methods can read each
// of these members without a check. The reference is to the saved document: writing to it changes
// the player's state.
Json& forgeOf(const Player& player) {
    Json& forge = player.document("forge");
    const Json defaults{
        {"energy", kStartingEnergy}, {"today", Json::array()}, {"done", Json::array()}, {"bought", 0}, {"last", 0}};
    for (const auto& [key, value] : defaults.items())
        if (!forge.contains(key)) forge[key] = value;
    return forge;
}

/// The record as the client reads it.
Json recordOf(const Player& player) {
    // The two lists go out as JSON text, the other members as plain values.
    const Json& forge = forgeOf(player);
    return {{"uid", player.uid},
            {"forgeEnergy", forge.at("energy")},
            {"lastForgeTime", forge.at("last")},
            {"todayForge", jsonText(forge.at("today"))},
            {"todayBuyTime", forge.at("bought")},
            {"forgeListForAtt", jsonText(forge.at("done"))}};
}

/// The record also goes by the side channel, which is how the client learns of its costs.
Json withRecord(Call& call, Json data) {
    // The record is taken at the moment of this call, so costs and counts must be changed before
    // it.
    call.sys["userForge"] = recordOf(call.player());
    return data;
}

/// The count under "t" of the entry for `id`, added when missing.
Json& entryFor(Json& list, const char* key, int id) {
    // The reference returned points into the list. Adding another entry to the same list can make
    // it invalid, so it should not be kept across a second call for that list.
    for (Json& entry : list)
        if (entry.at(key) == id) return entry["t"];
    list.push_back({{key, id}, {"t", 0}});
    return list.back()["t"];
}

// The reading counterpart of entryFor: it adds nothing, and both a missing entry and a negative
// count give 0.
int countFor(const Json& list, const char* key, int id) {
    for (const Json& entry : list)
        if (entry.at(key) == id) return std::max(0, entry.at("t").get<int>());
    return 0;
}

const Json& recipeOf(const Player& player, int id) {
    const Json* recipe = player.realm.table("config_forge").find(id);
    require(recipe != nullptr, "There is no such recipe.");
    return *recipe;
}

Json getForge(Call& call) {
    return withRecord(call, recordOf(call.player()));
}

Json forgeOne(Call& call) {
    const Player player = call.player();
    const int id = call.integer("forgeId");
    const Json& recipe = recipeOf(player, id);
    Json& forge = forgeOf(player);
    // How often the recipe was forged before this call. It decides on access and on the price.
    const int forged = countFor(forge.at("done"), "i", id);
    const int material = recipe.at("itemId");
    const int lv = recipe.value("lv", 0);
    // A positive "lv" is the level needed, 0 or a missing one asks for nothing, and the two
    // negative values are handled by the next checks.
    require(lv < 1 || player.level() >= lv, "Your level is too low for this recipe.");
    require(lv != kOnceForged || forged > 0, "This recipe cannot be forged yet.");
    require(lv != kWithMaterial || forged > 0 || countOfItem(player, material) > 0,
            "This recipe cannot be forged yet.");
    Json& today = entryFor(forge["today"], "id", id);
    // "star" is the number of forges a day. A recipe without it has a limit of 0 and cannot be
    // forged.
    require(std::max(0, today.get<int>()) < recipe.value("star", 0), "No forges of this recipe are left today.");
    const std::vector<int> costs = toInts(recipe.at("itemCount").get<std::string>());
    require(!costs.empty(), "There is no such recipe.");
    // The price follows the number of earlier forges and stays at the last one listed. With costs
    // 2, 4 and 6 the first forge takes 2, the second 4, and the third and all later ones 6.
    chargeItem(player, material, costs[std::min<std::size_t>(std::size_t(forged), costs.size() - 1)]);
    today = std::max(0, today.get<int>()) + 1;
    // This count is never cleared by a new day. The first forge also opens the recipe's suffix
    // rolls.
    addTo(entryFor(forge["done"], "i", id), 1);
    forge["last"] = player.realm.now();
    addPiece(player, id);
    return withRecord(call, {{"userForge", recordOf(player)}, {"equips", pieces(player)}});
}

// Takes one energy and issues the token for a single suffix roll.
Json preForge(Call& call) {
    const Player player = call.player();
    const int id = call.integer("forgeId");
    recipeOf(player, id);
    Json& forge = forgeOf(player);
    require(countFor(forge.at("done"), "i", id) > 0, "Forge this recipe once first.");
    require(forge.at("energy").get<int>() >= 1, "No forge energy is left.", kWantsMoney);
    addTo(forge["energy"], -1);
    const std::string token = std::to_string(player.realm.random(100000, 999999));
    // There is room for one token only: a second pre-forge replaces the first, and the energy
    // spent on that one does not come back. The recipe is stored with it because rollSuffix takes
    // it from here and not from the call.
    forge["kord"] = token;
    forge["kordRecipe"] = id;
    return withRecord(call, {{"userForge", recordOf(player)}, {"kord", token}});
}

Json rollSuffix(Call& call) {
    const Player player = call.player();
    Json& forge = forgeOf(player);
    require(forge.contains("kord") && call.has("kord") && call.text("kord") == forge.at("kord").get<std::string>(),
            "That roll was not prepared.");
    // A type outside the range is brought to its nearest end: 7 counts as 2, and -1 as 0.
    const int grade = std::clamp(call.integer("type"), 0, 2);
    const int recipe = forge.at("kordRecipe");
    // The recipe has been copied above, so both members can go before the reward is given. The
    // same token then finds nothing to match.
    forge.erase("kord");
    forge.erase("kordRecipe");
    // Grades 0, 1 and 2 give 0, 2 and 4 pieces of material.
    const int gained = 2 * grade;
    if (gained > 0) {
        grant(player, {{.id = recipeOf(player, recipe).at("itemId"), .count = gained}});
    } else {
        gainExperience(player, kSuffixExperience);
    }
    return withRecord(call, {{"rnum", gained}});
}

// Buys back one of today's forges of a recipe by lowering its count for the day.
Json buyForgeTime(Call& call) {
    const Player player = call.player();
    const int id = call.integer("forgeId");
    recipeOf(player, id);
    Json& forge = forgeOf(player);
    const int vipLevel = player.document("vip").value("level", 0);
    // The list belongs to the player's VIP level, 0 if none is saved. Its length is also the
    // number of purchases allowed in a day.
    const Json prices = parsed(player.realm.table("config_vip").row(vipLevel).at("forge_buy_time"));
    // The count is raised first, so "purchase" starts at 1 and the price stands one place lower:
    // the first purchase pays prices[0]. The count is shared by all recipes, so buying for one
    // makes the next dearer for another.
    const std::size_t purchase = addTo(forge["bought"], 1);
    require(purchase <= prices.size(), "You cannot buy any more today.");
    Json& today = entryFor(forge["today"], "id", id);
    // There must be a forge to give back, which keeps the count from falling below 0.
    require(today.get<int>() > 0, "This recipe has all its forges left today.");
    chargeDiamonds(player, prices.at(purchase - 1));
    // With a limit of 3 and 3 forges done, the count goes to 2 and one more forge is possible.
    today = today.get<int>() - 1;
    return withRecord(call, recordOf(player));
}

Json buyForgeEnergy(Call& call) {
    const Player player = call.player();
    chargeDiamonds(player, kEnergyPrice);
    addTo(forgeOf(player)["energy"], kEnergyPerPurchase);
    // The reply itself is empty. The new energy reaches the client through the record in `sys`.
    return withRecord(call, Json::object());
}

// Only the day's counts are cleared. Energy, the forges of all time and a pending token outlast
// the day.
void newForgeDay(const Player& player) {
    Json& forge = forgeOf(player);
    forge["today"] = Json::array();
    forge["bought"] = 0;
}

// Fills in missing members as forgeOf does. The job starts at level 1, the first row that
// sellSeries looks up.
Json& alchemyOf(const Player& player) {
    Json& alchemy = player.document("alchemy");
    const Json defaults{{"buyCoinTime", 0}, {"buyTime", 0}, {"useBuyTime", 0}, {"jobExp", 0}, {"jobLevel", 1}};
    for (const auto& [key, value] : defaults.items())
        if (!alchemy.contains(key)) alchemy[key] = value;
    return alchemy;
}

Json getAlchemy(Call& call) {
    return {{"data", jsonText(alchemyOf(call.player()))}};
}

// The free plays stand first in the coin table, bought ones are added and used ones taken off: 3
// free and 2 bought, with 4 played and "useBuyTime" at 0, leave 1.
int playsLeft(const Player& player) {
    const Json& alchemy = alchemyOf(player);
    const int free = toInt(split(player.realm.constant("buyCoin"), ",").front());
    return free + alchemy.at("buyTime").get<int>() - alchemy.at("buyCoinTime").get<int>() -
           alchemy.at("useBuyTime").get<int>();
}

Json sellSeries(Call& call) {
    const Player player = call.player();
    // The multipliers of the three kinds of stretch stand at places 2 to 4 of the coin table.
    const std::vector<std::string> table = split(player.realm.constant("buyCoin"), ",");
    // Places 2 to 4 are read next, so the table needs at least five entries.
    require(table.size() > 4, "There is no alchemy here.");
    const std::vector<int> multipliers{toInt(table[2]), toInt(table[3]), toInt(table[4])};
    const int times = call.integer("times");
    // The client reports the sum of the multipliers over five turns. With multipliers 1, 2 and 5
    // the sum must lie between 5 and 25.
    require(times >= kTurns * std::ranges::min(multipliers) && times <= kTurns * std::ranges::max(multipliers),
            "That is no play's worth.");
    require(playsLeft(player) >= 1, "No plays are left today.");
    Json& alchemy = alchemyOf(player);
    // Read before the experience is added, so a play that raises the job's level is still paid at
    // the old one.
    const int coinBase = player.realm.table("config_level").row(alchemy.at("jobLevel")).value("jobCoin", 0);
    addTo(alchemy["buyCoinTime"], 1);
    addTo(alchemy["jobExp"], times);
    // One play may raise several levels. The experience is a running total that is not used up:
    // with 100 and 250 needed for the next two levels, a total of 260 passes both. The loop also
    // ends when the table has no further row.
    while (const Json* next = player.realm.table("config_level").find(alchemy.at("jobLevel").get<int>() + 1)) {
        if (alchemy.at("jobExp").get<int>() < next->value("jobExp", 0)) break;
        addTo(alchemy["jobLevel"], 1);
    }
    Json reply = grant(player, {{.id = item::kGold, .count = times * coinBase}});
    reply["userBuyCoin"] = {{"data", jsonText(alchemy)}};
    return reply;
}

Json buyPlay(Call& call) {
    const Player player = call.player();
    const int vipLevel = player.document("vip").value("level", 0);
    const Json prices = parsed(player.realm.table("config_vip").row(vipLevel).at("coin_buy_time"));
    Json& alchemy = alchemyOf(player);
    const int bought = alchemy.at("buyTime");
    // Here the count is read before it is raised, so it serves directly as the index of the price:
    // 0 bought means the first price. When the list is used up, no more can be bought.
    require(std::size_t(bought) < prices.size(), "You cannot buy any more today.");
    chargeDiamonds(player, prices.at(std::size_t(bought)));
    addTo(alchemy["buyTime"], 1);
    return {{"data", jsonText(alchemy)}};
}

// The job's level and experience are kept.
void newAlchemyDay(const Player& player) {
    Json& alchemy = alchemyOf(player);
    for (const char* counter : {"buyCoinTime", "buyTime", "useBuyTime"})
        alchemy[counter] = 0;
}

// The registration takes one function for the start of a day, so both documents are renewed from
// here.
void newDay(const Player& player) {
    newForgeDay(player);
    newAlchemyDay(player);
}

const Registration registration({
    .name = "forge",
    .actions = {{"UserForge.getUserForge", getForge},
                {"UserForge.forgeOneEquip", forgeOne},
                {"UserForge.preForge", preForge},
                {"UserForge.doForgeSuffix", rollSuffix},
                {"UserForge.buyForgeTime", buyForgeTime},
                {"UserForge.buyForgeEnergy", buyForgeEnergy},
                {"UserBuyCoin.getUserBuyCoin", getAlchemy},
                {"UserBuyCoin.buyCoin", sellSeries},
                {"UserBuyCoin.buyTime", buyPlay}},
    .beginDay = newDay,
});

}  // namespace
}  // namespace velmora::server
