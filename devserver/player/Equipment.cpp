/*
 * Creates, finds and removes the equipment records in a player's saved list. A new piece gets its
 * attributes rolled from config ranges and stored as JSON text inside the record. Removal first
 * makes sure that no slot of the main character and no hero's list still holds the id.
 */
#include "player/Equipment.h"

#include <cmath>

#include "core/Refusal.h"
#include "core/Text.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

constexpr int kRollSteps = 100;

// The minimum alone decides the rounding: a range from 10 to 21 with a roll of 50 gives 15.5,
// stored as 16, while one from 0.5 to 3 keeps three decimals throughout.
Json rollAttribute(const Realm& realm, int id) {
    const Json& range = realm.table("config_equip_att").row(id);
    const double least = range.at("min"), most = range.at("max");
    const double value = std::lerp(least, most, double(realm.random(0, kRollSteps)) / kRollSteps);
    return {{"id", id}, {"v", least >= 1 ? std::round(value) : std::round(value * 1000) / 1000}};
}

// Entries are parted by semicolons; "0" is passed over, and only the first number of an entry
// serves as the attribute's id.
Json rollBaseAttributes(const Realm& realm, const Json& kind) {
    Json attributes = Json::array();
    for (const std::string& entry : split(kind.value("attId", ""), ";"))
        if (entry != "0") attributes.push_back(rollAttribute(realm, toInts(entry).at(0)));
    return attributes;
}

Json rollRandomAttributes(const Realm& realm, const Json& kind) {
    Json attributes = Json::array();
    std::vector<int> choices = toInts(kind.value("randomAttId", ""));
    // The test for emptiness lets a row ask for more attributes than it lists.
    while (std::ssize(attributes) < kind.value("randomNum", 0) && !choices.empty())
        attributes.push_back(rollAttribute(realm, realm.draw(choices)));
    return attributes;
}

Json emptySockets(int count) {
    Json sockets = Json::object();
    for (int socket = 1; socket <= count; ++socket)
        sockets["p" + std::to_string(socket)] = {{"t", 0}, {"l", 0}};
    return sockets;
}

}  // namespace

Json& pieces(const Player& player) {
    return player.list("equips");
}

Json& pieceById(const Player& player, int id) {
    Json* piece = findBy(pieces(player), "id", id);
    require(piece, "You do not have that equipment.");
    return *piece;
}

Json& addPiece(const Player& player, int equipType) {
    const Json& kind = player.realm.table("config_equip").row(equipType);
    return pieces(player).emplace_back(Json{{"id", player.newRecordId()},
                                            {"uid", player.uid},
                                            {"equipType", equipType},
                                            {"level", 1},
                                            {"exp", 0},
                                            {"star", 0},
                                            {"evolveLevel", 0},
                                            {"resonateLevel", 0},
                                            {"cuilian", 0},
                                            {"baseAtt", jsonText(rollBaseAttributes(player.realm, kind))},
                                            {"randomAtt", jsonText(rollRandomAttributes(player.realm, kind))},
                                            {"gems", jsonText(emptySockets(kind.value("gemNum", 0)))}});
}

// Free slots hold 0, so an id of 0 would count as worn while one of the main character's slots is
// free.
bool isPieceWorn(const Player& player, int id) {
    return std::ranges::any_of(kEquipmentSlots, [&](const char* slot) { return mainRole(player).at(slot) == id; }) ||
           std::ranges::any_of(heroes(player), [&](const Json& hero) { return holds(hero.at("equips"), id); });
}

Json removePiece(const Player& player, int id) {
    // A copy, because it is both the value to erase and the result, and a reference into the list
    // would not outlast the erasure.
    const Json piece = pieceById(player, id);
    require(!isPieceWorn(player, id), "Take it off first.");
    eraseAll(pieces(player), piece);
    return piece;
}

}  // namespace velmora::server
