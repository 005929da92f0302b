// The workshop and the hero temple: universal shards and books made of essence and broken down into it, a piece made
// of three lesser ones, and the temple's recipes.
//
// The universal items of one rank are five in a row: shard ids start at 131 for rank 2, 136 for rank 3 and 141 for
// rank 4, and book ids 16 further on. A hero's shard is worth its item rank less one, a book that is no universal one
// its rank less two.

#include <algorithm>

#include "game/Feature.h"
#include "player/Equipment.h"

namespace velmora::server {
namespace {

constexpr int kShards = 1, kBooks = 2, kPieces = 3;
constexpr int kShardEssence = 87, kBookEssence = 86;
constexpr int kFirstShard = 131, kBookOffset = 16, kKindsPerRank = 5, kLowestRank = 2, kHighestRank = 4;
/// The kinds are told apart by an attribute type, from 2 to 6.
constexpr int kFirstKind = 2;

Json table(const Player& player) {
    return parsed(Json(player.realm.constant("evolutionCompose")));
}

const char* kindKey(int type) {
    return type == kShards ? "patch" : "skillbook";
}

int essenceOf(int type) {
    return type == kShards ? kShardEssence : kBookEssence;
}

/// A number of the table, 0 where it has none.
int rateAt(const Json& rates, const char* way, int type, int key) {
    const Json& kind = rates.at(way).at(kindKey(type));
    const auto found = kind.find(std::to_string(key));
    return found == kind.end() ? 0 : found->get<int>();
}

bool isUniversal(int type, int item) {
    const int first = kFirstShard + (type == kBooks ? kBookOffset : 0);
    return item >= first && item < first + (kHighestRank - kLowestRank + 1) * kKindsPerRank;
}

Json composeUniversal(Call& call) {
    const Player player = call.player();
    const int type = call.integer("type"), rank = call.integer("rank"), kind = call.integer("arrtType");
    const int count = call.count("num");
    require(type == kShards || type == kBooks, "Nothing of that kind is made here.");
    require(rank >= kLowestRank && rank <= kHighestRank && kind >= kFirstKind && kind < kFirstKind + kKindsPerRank,
            "No such kind.");
    const int price = rateAt(table(player), "compose", type, rank);
    require(price > 0, "That cannot be made.");
    chargeItem(player, essenceOf(type), price * count);
    const int made =
        kFirstShard + (type == kBooks ? kBookOffset : 0) + (rank - kLowestRank) * kKindsPerRank + kind - kFirstKind;
    return grant(player, {{.id = made, .count = count}});
}

/// Only shards and skill books break down: the universal ones, and those that some hero is made or taught with.
bool isBreakable(const Player& player, int type, int item) {
    if (isUniversal(type, item)) return true;
    const char* column = type == kShards ? "chipId" : "skillbookId";
    return std::ranges::any_of(player.realm.table("config_hero").rows(),
                               [&](const Json& hero) { return hero.value(column, 0) == item; });
}

/// What a stack of this item is worth, by the rule that the workshop shows.
int yieldOf(const Player& player, const Json& rates, int type, int item) {
    const Json& row = player.realm.table("config_item").row(item);
    const int rank = row.value("rank", 0);
    const int level = type == kBooks && !isUniversal(type, item) ? rank - 2 : rank - 1;
    return rateAt(rates, "decompose", type, level);
}

Json decompose(Call& call) {
    const Player player = call.player();
    const int type = call.integer("type");
    require(type == kShards || type == kBooks, "Nothing of that kind is broken down here.");
    const Json rates = table(player);
    int gained = 0;
    for (const std::string& entry : split(call.text("consume"), ",")) {
        const std::vector<int> parts = toInts(entry, "_");
        require(parts.size() == 2 && parts[1] > 0, "Choose what to break down.");
        const int item = itemOfStack(player, parts[0]);
        require(isBreakable(player, type, item), "That cannot be broken down here.");
        const int worth = yieldOf(player, rates, type, item);
        require(worth > 0, "That cannot be broken down here.");
        chargeItem(player, item, parts[1]);
        gained += worth * parts[1];
    }
    require(gained > 0, "Choose what to break down.");
    return grant(player, {{.id = essenceOf(type), .count = gained}});
}

/// The pieces of a rank in one slot go to the next rank that the tables have, or stay in theirs at the top.
int productOf(const Player& player, int slot, int rank) {
    constexpr int kMaterial = 3;
    const Json* best = nullptr;
    for (const Json& row : player.realm.table("config_equip").rows()) {
        const int other = row.value("rank", 0);
        if (row.value("type", 0) != slot || row.value("sex", 0) == kMaterial || other < rank) continue;
        const int bestRank = best ? best->value("rank", 0) : 0;
        const bool better = !best || (bestRank == rank && other > rank) || (other > rank && other < bestRank);
        if (better) best = &row;
    }
    require(best != nullptr, "Nothing can be made of these.");
    return best->at("id");
}

Json composePieces(Call& call) {
    const Player player = call.player();
    require(call.integer("type") == kPieces, "Nothing of that kind is made here.");
    const int rank = call.integer("rank");
    std::vector<int> ids = call.integers("consume");
    std::ranges::sort(ids);
    require(std::ranges::adjacent_find(ids) == ids.end(), "A piece cannot be given twice.");
    int needed = 0;
    const Json rates = table(player);
    for (const auto& [key, entry] : rates.at("equip").items())
        if (toInt(split(key, "_").front()) == rank) needed = entry.value("consumeCount", 0);
    require(needed > 0 && int(ids.size()) == needed, "Choose the pieces first.");
    int slot = 0;
    for (const int id : ids) {
        const Json& kind = player.realm.table("config_equip").row(pieceById(player, id).at("equipType"));
        require(kind.value("rank", 0) == rank, "These pieces are not of that rank.");
        require(!isPieceWorn(player, id), "That piece is being worn.");
        if (slot == 0) slot = kind.value("type", 0);
    }
    for (const int id : ids)
        removePiece(player, id);
    return grant(player, {{.type = AwardType::Equipment, .id = productOf(player, slot, rank)}});
}

Json composeForHero(Call& call) {
    const Player player = call.player();
    const int wanted = call.integer("heroType");
    const Json tree = parsed(Json(player.realm.constant("heroPatchCompose")));
    for (const Json& recipe : tree) {
        if (recipe.at("id") != wanted) continue;
        for (const Json& need : recipe.at("consume"))
            chargeItem(player, need.at("id"), need.value("count", 1));
        chargeGold(player, recipe.value("price", 0));
        return grant(player, {{.id = wanted}});
    }
    throw Refusal("There is no such recipe.");
}

Json enterTemple(Call&) {
    return Json::object();
}

/// Three plain helms, for a first composition.
void seedVeteran(const Player& player) {
    constexpr int kPlainHelm = 40001, kPieces = 3;
    for (int piece = 0; piece < kPieces; ++piece)
        addPiece(player, kPlainHelm);
}

const Registration registration({
    .name = "workshop",
    .order = kVeteranOrder + 2,
    .actions = {{"UserItem.composePatchAndBook", composeUniversal},
                {"UserItem.decomposePatchAndBook", decompose},
                {"UserItem.composeEvolutionItem", composePieces},
                {"UserItem.composeHeroPatch", composeForHero},
                {"UserItem.openComposeHeroPatch", enterTemple}},
    .seedVeteran = seedVeteran,
});

}  // namespace
}  // namespace velmora::server
