// What the bag does with what it holds: using items, breaking pieces of equipment down and grinding runes.

#include <cmath>

#include "game/Feature.h"
#include "player/Drops.h"
#include "player/Equipment.h"
#include "player/Gems.h"
#include "player/Heroes.h"
#include "player/Runes.h"

namespace velmora::server {
namespace {

// Each request spends first and yields afterwards. useItem charges the stack and then chooses by
// the item's kind between raising a hero, opening a chest and rolling the kind's drops. Breaking
// down and grinding take each piece or rune out by its id, add up the gold over the whole list and
// grant it once after the loop. Both ways of breaking down end in breakDown, so they share its
// rules.
constexpr int kMostUses = 10;
// Both ends belong to the gated range: below level 5, kinds 201 and 229 are refused, while 200 and
// 230 pass.
constexpr int kFirstGatedItem = 201, kLastGatedItem = 229, kGateLevel = 5;
/// The grade to which each commission raises a hero.
const std::map<int, int> kCommissions{{400, 4}, {401, 6}};
/// The first of the five materials that each chest offers.
const std::map<int, int> kMaterialChests{{402, 192}, {403, 292}};
constexpr int kMaterialChoices = 5, kMaterialsInChest = 5;
/// A rune chest's id is one of these plus the stars of its runes.
constexpr int kSingleRuneChests = 90000, kRuneSetChests = 90010;
/// The whetstone of a grade has this id plus the grade.
constexpr int kWhetstones = 90000;
// The value in the "sex" column of config_equip that marks a kind which leaves no whetstone.
constexpr int kFodder = 3;

// Refuses a hero at or past the target grade, so a commission cannot lower one: 400 takes a hero
// from 3 to 4 and is refused at 4.
Json advanceHero(const Player& player, int heroType, int grade) {
    Json& hero = heroByType(player, heroType);
    require(hero.at("evolveLv") < grade, "That hero has come too far for this.");
    hero.update({{"evolveLv", grade}, {"funwen", ""}});
    return {{"hero", heroRecord(player, hero)}};
}

// Chest 402 accepts the choices 192 to 196; three uses of it give 15 of the chosen material.
Json openMaterialChest(const Player& player, int firstChoice, int choice, int uses) {
    require(choice >= firstChoice && choice < firstChoice + kMaterialChoices, "That is not in this chest.");
    return grant(player, {{.id = choice, .count = kMaterialsInChest * uses}});
}

// The last digit of the id gives the stars: 90003 makes one rune of three stars per use, 90013 a
// whole set of them.
Json openRuneChest(const Player& player, int chest, int set, int uses) {
    require(player.realm.table("config_runes").find(set), "That is not in this chest.");
    const bool isWholeSet = chest > kRuneSetChests;
    Json awards = Json::array();
    for (int made = 0; made < uses * (isWholeSet ? kRuneSlots : 1); ++made) {
        // In a set the slot runs from 1 to kRuneSlots and starts again at 1 for the next use; a
        // single rune is ordered with slot 0.
        const RuneOrder order{.kind = set, .stars = chest % 10, .slot = isWholeSet ? made % kRuneSlots + 1 : 0};
        awards.push_back({{"type", AwardType::Rune}, {"data", addRune(player, order)}});
    }
    return {{"awards", awards}};
}

// The request's "heroId" serves as the choice for every kind: a hero's type, a material's id or a
// rune set.
Json useItem(Call& call) {
    const Player player = call.player();
    const Json* stack = findBy(player.items(), "id", call.integer("itemId"));
    require(stack, "You do not have that item.");
    const int kind = stack->at("itemType"), uses = call.count("num", kMostUses), choice = call.integer("heroId");
    const Json& row = player.realm.table("config_item").row(kind);
    // Commissions and chests need a drop here too, although theirs is not rolled.
    const int drop = row.value("useDrops", 0);
    require(drop != 0, "That cannot be used.");
    require(kind < kFirstGatedItem || kind > kLastGatedItem || player.level() >= kGateLevel,
            "That cannot be used yet.");
    // A missing or zero "useCount" still costs one item per use; with a count of 10, three uses
    // cost 30.
    chargeItem(player, kind, uses * std::max(1, row.value("useCount", 0)));

    if (kCommissions.contains(kind)) return advanceHero(player, choice, kCommissions.at(kind));
    if (kMaterialChests.contains(kind)) return openMaterialChest(player, kMaterialChests.at(kind), choice, uses);
    if (kind > kSingleRuneChests && kind <= kRuneSetChests + kRuneSlots)
        return openRuneChest(player, kind, choice, uses);
    return grant(player, rollDrop(player.realm, drop, uses));
}

// The piece keeps its gems as text. Sockets with "t" missing or 0 are empty and skipped; two equal
// gems make two entries.
Json takeOutGems(const Player& player, const Json& piece) {
    Json taken = Json::array();
    for (const Json& gem : parsed(piece.value("gems", Json("")))) {
        if (gem.value("t", 0) == 0) continue;
        addGems(player, gem.at("t"), gem.at("l"), 1);
        taken.push_back({{"t", gem.at("t")}, {"l", gem.at("l")}});
    }
    return taken;
}

/// A piece leaves its price in gold, its gems and, unless it is one itself, a whetstone of its grade.
Json breakDown(const Player& player, const std::vector<int>& ids) {
    require(!ids.empty(), "Choose something first.");
    Json gotEquips = Json::array(), gotGems = Json::array();
    int gold = 0;
    for (const int id : ids) {
        // This is a copy, so the record can still be read once the piece is gone.
        const Json piece = removePiece(player, id);
        const Json& kind = player.realm.table("config_equip").row(piece.at("equipType"));
        gold += kind.value("price", 0);
        if (kind.at("sex") != kFodder) gotEquips.push_back(addPiece(player, kWhetstones + kind.at("lv").get<int>()));
        for (const Json& gem : takeOutGems(player, piece))
            gotGems.push_back(gem);
    }
    // The gems' text is read after the loop and so includes those just taken out.
    return {{"gotEquips", gotEquips},
            {"gotGems", gotGems},
            {"del", grant(player, {{.id = item::kGold, .count = gold}}).at("del")},
            {"gems", {{"data", jsonText(gems(player))}}}};
}

Json breakDownOne(Call& call) {
    return breakDown(call.player(), {call.integer("equipId")});
}

Json breakDownMany(Call& call) {
    return breakDown(call.player(), call.integers("equipIds"));
}

Json grindRunes(Call& call) {
    const Player player = call.player();
    int dust = 0;
    for (const int id : call.integers("runesIds")) {
        const Json rune = removeRune(player, id);
        // With "c" 2 and "s" 3 this is 2500 * 2.2 = 5500. Rounding matters because 0.6 is not
        // exact in binary, and cutting off could lose one.
        dust += int(std::lround((rune.value("c", 0) * 500 + 1500) * (rune.at("s").get<int>() * 0.6 + 0.4)));
    }
    // An empty list ends here with no dust.
    require(dust > 0, "Choose something first.");
    grant(player, {{.id = item::kGold, .count = dust}});
    return {{"runes", jsonText(runes(player))}};
}

const Registration registration({
    .name = "bag",
    .actions = {{"UserItem.useItem", useItem},
                {"UserEquip.decomposeOneEquip", breakDownOne},
                {"UserEquip.decomposeManyEquip", breakDownMany},
                {"UserRunes.decompress", grindRunes}},
});

}  // namespace
}  // namespace velmora::server
