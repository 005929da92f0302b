// The lists of what a player owns: items, pieces of equipment and gems.

#include "game/Feature.h"
#include "player/Equipment.h"
#include "player/Gems.h"
#include "player/Runes.h"

namespace velmora::server {
namespace {

// Lists a player's stacks, pieces and gems on request, and hands out the equipment, rune and gem
// awards. Stacks with nothing left in them are kept out of the item list. The givers are
// registered by award type, and each returns records of what was gained.
Json getItems(Call& call) {
    Json stacks = Json::array();
    for (const Json& stack : call.player().items())
        if (stack.at("num") > 0) stacks.push_back(stack);
    return stacks;
}

Json getPieces(Call& call) {
    return pieces(call.player());
}

Json getGems(Call& call) {
    return {{"data", jsonText(gems(call.player()))}};
}

// Stars and grade are set before the record is copied, so the copy shows them. A count of zero or
// less gives nothing, as the comparison is signed.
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
    // One record stands for the whole award: three equal gems give a single entry with "n" 3.
    return std::vector(1, Json{{"t", award.id}, {"l", award.level}, {"n", award.count}});
}

const Registration registration({
    .name = "belongings",
    .actions = {{"UserItem.getUserItems", getItems},
                {"UserEquip.getUserEquips", getPieces},
                {"UserGem.getUserGem", getGems}},
    .awards = {{AwardType::Equipment, givePieces}, {AwardType::Rune, giveRunes}, {AwardType::Gem, giveGems}},
});

}  // namespace
}  // namespace velmora::server
