// Re-rolling a piece's random attributes and keeping the roll, and passing one piece's attributes to another.
//
// A re-roll leaves the locked entries as they are and draws the others afresh: a random line among the kinds that the
// piece's row allows, a base line with its own kind. The roll waits in the document "reroll", with its list, until it
// is kept or replaced. A request that does not name its list rolls the random one. Inheritance takes one seal
// (item 58) and uses up the donor.

#include <algorithm>
#include <cmath>

#include "game/Feature.h"
#include "player/Equipment.h"

namespace velmora::server {
namespace {

constexpr int kStone = 48, kSeal = 58;
constexpr int kRollSteps = 100;
constexpr int kByItems = 1, kByDiamonds = 2;
constexpr int kBase = 1, kRandom = 2;

Json attributesOf(const Json& piece, const char* list) {
    const Json held = parsed(piece.value(list, Json("")));
    return held.is_array() ? held : Json::array();
}

Json rollOne(const Player& player, int id) {
    const Json& range = player.realm.table("config_equip_att").row(id);
    const double least = range.at("min"), most = range.at("max");
    const double value = std::lerp(least, most, double(player.realm.random(0, kRollSteps)) / kRollSteps);
    return {{"id", id}, {"v", least >= 1 ? std::round(value) : std::round(value * 1000) / 1000}};
}

Json reroll(Call& call) {
    const Player player = call.player();
    const int id = call.integer("equipId");
    Json& piece = pieceById(player, id);
    const Json& kind = player.realm.table("config_equip").row(piece.at("equipType"));
    const int list = call.integer("baseOrRandom", kRandom);
    require(list == kBase || list == kRandom, "Choose which attributes to re-roll.");
    const Json held = attributesOf(piece, list == kBase ? "baseAtt" : "randomAtt");
    const Json locks = parsed(Json(call.text("lockAtts")));
    require(locks.is_array(), "Those locks make no sense.");
    for (const Json& lock : locks)
        require(std::ranges::find(held, lock) != held.end(), "That attribute is not on this piece.");
    require(held.empty() || locks.size() < held.size(), "Every attribute is locked.");
    const std::vector<int> costs = toInts(player.realm.constant("equipRestAttBaseCost"));
    const int steps = int(locks.size()) + 1;
    switch (call.integer("itemOrRmb")) {
        case kByItems: chargeItem(player, kStone, costs.at(0) * steps); break;
        case kByDiamonds: chargeDiamonds(player, costs.at(1) * steps); break;
        default: throw Refusal("Choose how to pay first.");
    }
    Json rolled = Json::array();
    if (list == kBase) {
        require(!held.empty(), "This piece has nothing to re-roll.");
        for (const Json& entry : held)
            rolled.push_back(std::ranges::find(locks, entry) != locks.end() ? entry : rollOne(player, entry.at("id")));
        player.document("reroll") = {{"equipId", id}, {"list", list}, {"atts", rolled}};
        return rolled;
    }
    const std::vector<int> kinds = toInts(kind.value("randomAttId", ""));
    require(!kinds.empty(), "This piece has nothing to re-roll.");
    for (const Json& entry : held)
        rolled.push_back(std::ranges::find(locks, entry) != locks.end()
                             ? entry
                             : rollOne(player, kinds[std::size_t(player.realm.random(0, int(kinds.size()) - 1))]));
    if (held.empty())
        for (int line = 0; line < kind.value("randomNum", 0); ++line)
            rolled.push_back(rollOne(player, kinds[std::size_t(player.realm.random(0, int(kinds.size()) - 1))]));
    player.document("reroll") = {{"equipId", id}, {"list", list}, {"atts", rolled}};
    return rolled;
}

Json keepRoll(Call& call) {
    const Player player = call.player();
    const int id = call.integer("equipId");
    Json& pending = player.document("reroll");
    require(pending.value("equipId", 0) == id, "There is no roll to keep.");
    const int list = pending.value("list", kRandom);
    require(call.integer("baseOrRandom") == list, "There is no roll of that list.");
    // What is kept is the roll that was made; the client's copy only has to be of it.
    const Json sent = parsed(Json(call.text("atts")));
    require(sent.is_array() && sent.size() == pending.at("atts").size(), "That is not the roll that was made.");
    pieceById(player, id)[list == kBase ? "baseAtt" : "randomAtt"] = jsonText(pending.at("atts"));
    pending = Json::object();
    return Json::object();
}

Json inherit(Call& call) {
    const Player player = call.player();
    const int id = call.integer("equipId"), from = call.integer("fromId");
    require(id != from, "A piece cannot inherit from itself.");
    const int list = call.integer("baseOrRandom");
    require(list == kBase || list == kRandom, "Choose which attributes pass on.");
    const char* key = list == kBase ? "baseAtt" : "randomAtt";
    const Json& donor = pieceById(player, from);
    Json& receiving = pieceById(player, id);
    const auto slotOf = [&](const Json& piece) {
        return player.realm.table("config_equip").row(piece.at("equipType")).value("type", 0);
    };
    require(slotOf(donor) == slotOf(receiving), "Only a piece of the same kind can give.");
    require(!isPieceWorn(player, from), "That piece is being worn.");
    chargeItem(player, kSeal, 1);
    const std::string given = donor.value(key, std::string("[]"));
    removePiece(player, from);
    pieceById(player, id)[key] = given;
    return {{key, given}};
}

const Registration registration({
    .name = "rerolling",
    .actions = {{"UserEquip.resetEquipAtt", reroll},
                {"UserEquip.saveEquipAtt", keepRoll},
                {"UserEquip.inheritAtta", inherit}},
});

}  // namespace
}  // namespace velmora::server
