// The room in which two players fight live. The clients compute the fight; the room pairs them and relays their
// choices.

#include "game/Feature.h"
#include "player/Equipment.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

// The ids that clients send. kUseSkill also goes back out, to both fighters, under the same
// number.
constexpr int kJoin = 104002, kLeave = 104003, kSelectHero = 104004, kReady = 104005, kStart = 104006;
constexpr int kUseSkill = 104009, kFinish = 104010;
constexpr int kJoined = 105002, kStarted = 105006, kTeams = 105010;

// When more heroes are chosen, the first four in the order of the player's own hero list go to the
// fight, not the first four chosen.
constexpr std::size_t kMaxHeroes = 4;
/// The first side's fighters are numbered from here, and the second side's from twice as much.
constexpr int kFirstFightIndex = 10;
// The highest value both for the seed of a fight and for the seed of a single skill.
constexpr int kHighestSeed = 9'999'999;

/// Everybody who has joined. "rival" is 0 until their fight starts.
Json& seats(const Realm& realm) {
    return realm.document("fightRoom", Json::array());
}

// The reference points into the array of seats, so it must not be used after a seat has been added
// or removed.
Json& seatOf(const Player& player) {
    Json* seat = findBy(seats(player.realm), "uid", player.uid);
    require(seat, "You are in no room.");
    return *seat;
}

/// The client takes only messages with a text and with a sender above 0.
void tell(const Player& player, int id, Json message = Json::object()) {
    // update() overwrites, while emplace() adds a member only when it is missing. A skill choice
    // therefore keeps its own "from" and "to", and other messages get the receiver's uid in both.
    message.update({{"id", id}, {"c", ""}});
    message.emplace("from", player.uid);
    message.emplace("to", player.uid);
    player.push(std::move(message));
}

// One side as both clients are shown it. It reads the player's seat for the chosen heroes, so the
// player must be in the room.
Json teamOf(const Player& player, int fightIndexStart) {
    const Json& role = mainRole(player);
    Json worn = Json::array(), chosen = Json::array();
    for (const char* slot : kEquipmentSlots)
        if (const Json* piece = findBy(pieces(player), "id", role.at(slot))) worn.push_back(*piece);
    for (const Json& hero : heroes(player)) {
        // The choice is stored as pieces of text, so the numeric type is turned into text before
        // the comparison: 3002 is looked up as "3002".
        const bool isChosen = holds(seatOf(player).at("heroes"), hero.at("heroType").dump());
        if (isChosen && chosen.size() < kMaxHeroes) chosen.push_back(heroRecord(player, hero));
    }
    return {{"user", {{"uid", player.uid}, {"headIcon", player.profile().at("headIcon")}}},
            {"role", roleRecord(player, role)},
            {"equip", worn},
            {"skill", roleSkills(player)},
            {"hero", chosen},
            {"fightIndexStart", fightIndexStart}};
}

void beginFight(const Player& first, const Player& second) {
    // Each seat names the other player. useSkill relays by this number, and start refuses a player
    // who has one.
    seatOf(first)["rival"] = second.uid;
    seatOf(second)["rival"] = first.uid;
    // Teams and seed are made once and sent alike to both, since each client computes the fight
    // for itself. The first side's fighters count from 10, the second's from 20.
    const Json teams = Json::array({teamOf(first, kFirstFightIndex), teamOf(second, 2 * kFirstFightIndex)});
    const int seed = first.realm.random(0, kHighestSeed);
    for (const Player& player : {first, second}) {
        tell(player, kTeams, {{"info", teams}});
        tell(player, kStarted, {{"seed", seed}});
    }
}

// Does nothing for a player without a seat, which lets join call it first.
void leave(const Player& player, const Json&) {
    std::erase_if(seats(player.realm).get_ref<Json::array_t&>(),
                  [&](const Json& seat) { return seat.at("uid") == player.uid; });
}

void join(const Player& player, const Json& message) {
    // An old seat is dropped before the new one is added, so a player has one seat at most, and
    // choice, readiness and rival start afresh.
    leave(player, message);
    seats(player.realm)
        .push_back(
            {{"uid", player.uid}, {"heroes", Json::array()}, {"isReady", false}, {"isWaiting", false}, {"rival", 0}});
    tell(player, kJoined);
}

void selectHero(const Player& player, const Json& message) {
    // Replaces the whole former choice: "3002,2003" becomes a list of two texts.
    seatOf(player)["heroes"] = split(message.at("selectHero").get<std::string>(), ",");
}

void ready(const Player& player, const Json&) {
    seatOf(player)["isReady"] = true;
}

void start(const Player& player, const Json&) {
    Json& seat = seatOf(player);
    // A player who is already waiting is refused here, so the waiting seat found below is always
    // somebody else's.
    require(seat.at("isReady") == true && seat.at("isWaiting") == false && seat.at("rival") == 0, "Not now.");
    // With nobody waiting, the player's own seat begins to wait. Otherwise the other seat stops
    // waiting and the fight begins, so no more than one seat waits at a time.
    Json* waiting = findBy(seats(player.realm), "isWaiting", true);
    (waiting ? *waiting : seat)["isWaiting"] = !waiting;
    // The one who waited becomes the first side.
    if (waiting) beginFight(player.realm.player(waiting->at("uid")), player);
}

void useSkill(const Player& player, const Json& message) {
    const int rival = seatOf(player).at("rival");
    require(rival != 0, "There is no fight.");
    // The seed is drawn here once for each use of a skill, and both clients get the same choice,
    // so that they reach the same result.
    const Json choice{{"from", message.at("statedFrom")},
                      {"to", message.at("to")},
                      {"skillId", message.at("skillId")},
                      {"round", message.at("round")},
                      {"seed", player.realm.random(0, kHighestSeed)}};
    tell(player, kUseSkill, choice);
    tell(player.realm.player(rival), kUseSkill, choice);
}

void finish(const Player& player, const Json& message) {
    // Kept in the player's own document. The seat keeps its rival, so another fight needs a new
    // join.
    player.document("fightRoom")["lastWinner"] = message.at("winner");
}

const Registration registration({
    .name = "fightRoom",
    .messages = {{kJoin, join},
                 {kLeave, leave},
                 {kSelectHero, selectHero},
                 {kReady, ready},
                 {kStart, start},
                 {kUseSkill, useSkill},
                 {kFinish, finish}},
});

}  // namespace
}  // namespace velmora::server
