#include "game/Feature.h"
#include "player/Equipment.h"
#include "player/Gems.h"
#include "player/Heroes.h"
#include "player/Runes.h"

namespace velmora::server {
namespace {

Json getItems(Call& call) {
    Json stacks = Json::array();
    for (const Json& stack : call.player().items())
        if (stack.at("num") > 0) stacks.push_back(stack);
    return stacks;
}

Json getPieces(Call& call) {
    return pieces(call.player());
}

Json getRunes(Call& call) {
    return {{"runes", jsonText(runes(call.player()))}};
}

Json getGems(Call& call) {
    return {{"data", jsonText(gems(call.player()))}};
}

/// What the client needs after a change of anybody's rune slots.
Json runeSlots(const Player& player) {
    return {{"runes", jsonText(mainRole(player).at("runes"))}, {"heros", jsonText(heroRecords(player))}};
}

Json& runeWearer(const Call& call) {
    const int heroType = call.integer("heroType", 0);
    return heroType > 0 ? heroByType(call.player(), heroType) : mainRole(call.player());
}

Json putOnRune(Call& call) {
    const int id = call.integer("runesId");
    require(runeById(call.player(), id).at("p").get<int>() - 1 == call.integer("position"),
            "That rune does not fit there.");
    wearRune(call.player(), runeWearer(call), id);
    return runeSlots(call.player());
}

Json takeOffRune(Call& call) {
    Json& slot = runeWearer(call).at("runes").at(call.integer("position"));
    require(slot == call.text("runesId"), "You do not have that rune.");
    slot = kNoRune;
    return runeSlots(call.player());
}

std::vector<Json> givePieces(const Player& player, const Award& award) {
    std::vector<Json> records;
    while (std::ssize(records) < award.count) {
        Json& piece = addPiece(player, award.id);
        piece.update({{"star", award.star}, {"evolveLevel", award.evolve}});
        records.push_back(piece);
    }
    return records;
}

std::vector<Json> giveRunes(const Player& player, const Award& award) {
    std::vector<Json> records;
    while (std::ssize(records) < award.count)
        records.push_back(addRune(player, {.kind = award.id, .stars = award.star, .extras = award.level}));
    return records;
}

/// Unlike an item's, the record holds the number gained.
std::vector<Json> giveGems(const Player& player, const Award& award) {
    addGems(player, award.id, award.level, award.count);
    return std::vector(1, Json{{"t", award.id}, {"l", award.level}, {"n", award.count}});
}

const Registration registration({
    .name = "belongings",
    .actions = {{"UserItem.getUserItems", getItems},
                {"UserEquip.getUserEquips", getPieces},
                {"UserGem.getUserGem", getGems},
                {"UserRunes.getUserRunes", getRunes},
                {"UserRunes.equipRunesToRole", putOnRune},
                {"UserRunes.equipRunesToHero", putOnRune},
                {"UserRunes.unloadRunes", takeOffRune}},
    .awards = {{AwardType::Equipment, givePieces}, {AwardType::Rune, giveRunes}, {AwardType::Gem, giveGems}},
});

}  // namespace
}  // namespace velmora::server
