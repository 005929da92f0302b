// Further main characters: hiring them, and the weight points that they carry above the base.

#include "game/Feature.h"
#include "handlers/Names.h"
#include "player/Equipment.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

/// The main character and those hired.
constexpr int kMostCharacters = 4;
/// The candidate that the hiring screen shows when it names none.
constexpr int kOfferedCandidate = 0;

/// The look of a candidate, whose parts are `config_equip` rows.
const Json& candidate(const Realm& realm, int randomId) {
    const Table& looks = realm.table("config_random_role");
    // Even a request with a valid id is refused when the table is empty, and the check must come
    // first because front() needs at least one row.
    require(!looks.rows().empty(), "Nobody is looking for work.");
    if (randomId == kOfferedCandidate) return looks.rows().front();
    const Json* look = looks.find(randomId);
    require(look != nullptr, "Nobody is looking for work.");
    return *look;
}

// Builds a fresh array through roleRecord, so the reply carries the records and not the stored
// entries themselves.
Json everyRole(const Player& player) {
    Json records = Json::array();
    for (const Json& role : roles(player))
        records.push_back(roleRecord(player, role));
    return records;
}

Json employ(Call& call) {
    const Player player = call.player();
    const Json& look = candidate(player.realm, call.integer("randomId"));
    // The count includes the main character: with three held a hire still passes, with four it is
    // refused.
    require(std::ssize(roles(player)) < kMostCharacters, "You cannot hire anyone else.");

    // The number passed is one past the current count, so a player with two characters gets 3 for
    // the next.
    Json role = untrainedCharacter(player, look.at("sex"), int(std::ssize(roles(player))) + 1);
    role.update(
        {{"name", usableName(call)}, {"skin", look.at("skin")}, {"hair", look.at("hair")}, {"face", look.at("face")}});
    // Every slot starts at 0, which stands for empty; doing this after the loop below would wipe
    // the pieces just put on.
    for (const char* slot : kEquipmentSlots)
        role[slot] = 0;
    // The look's column names a kind of piece, while the slot holds the id of the piece made from
    // it. A column that is 0 or absent leaves its slot empty.
    for (const auto& [slot, column] :
         {std::pair{"equipWeapon", "weapon"}, {"equipHair", "head"}, {"equipTop", "top"}, {"equipLow", "down"}})
        if (const int kind = look.value(column, 0)) role[slot] = addPiece(player, kind).at("id");
    // The newcomer must join the list before the reply is built, or everyRole would leave it out.
    roles(player).push_back(std::move(role));
    return {{"equips", pieces(player)}, {"roles", everyRole(player)}};
}

Json setPoints(Call& call) {
    const Player player = call.player();
    const std::vector<int> ids = call.integers("roles"), weights = call.integers("weights");
    require(!ids.empty() && ids.size() == weights.size(), "That choice is not possible.");
    // The lists pair by position: roles 1,2 with weights 5,0 give role 1 a weight of 5 and role 2
    // none. Roles not named keep theirs, and for a repeated id the last weight stands.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Json* role = findBy(roles(player), "id", ids[i]);
        require(role != nullptr && weights[i] >= 0, "That choice is not possible.");
        (*role)["weight"] = weights[i];
    }
    return {};
}

Json resetWeights(Call& call) {
    // Taken by reference, so that the zero lands in the stored role and not in a copy.
    for (Json& role : roles(call.player()))
        role["weight"] = 0;
    return {};
}

const Registration registration({
    .name = "roles",
    .actions = {{"EmployRole.employOneRole", employ},
                {"SetPoint.setPoints", setPoints},
                {"SetPoint.resetAllWeight", resetWeights}},
});

}  // namespace
}  // namespace velmora::server
