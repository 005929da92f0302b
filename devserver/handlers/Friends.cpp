// Friends: the list, strangers to befriend, applications and their answers, energy sent and received, and parting.

#include "handlers/Friends.h"

#include "game/Feature.h"
#include "player/Equipment.h"
#include "player/Fighter.h"
#include "player/Heroes.h"
#include "player/Runes.h"

namespace velmora::server {
namespace {

// The "type" of a stored message. The first waits for answerApplication, the other two for
// receiveEnergy, which gives a different amount for each.
constexpr int kApplication = 1, kHelpEnergy = 2, kSentEnergy = 3;
// Codes pushed to the other player, telling his client which of the two lists has changed.
constexpr int kMessagesChanged = -2, kListChanged = -3;
constexpr std::size_t kMostStrangers = 5;

// What createCompanion needs to make a whole player. "heroes" holds hero types, not record ids.
struct Companion {
    const char* name;
    int sex, level;
    std::array<int, 3> heroes;
    const char* headIcon;
    const char* sign;
};
/// The veteran's friends. The last is too far ahead to help.
constexpr std::array kCompanions{
    Companion{"Maren", 2, 42, {3002, 2003, 1005}, "2", "Tower climber, looking for a guild."},
    Companion{"Tobin", 1, 38, {3007, 2001, 1002}, "1", "Slow and steady."},
    Companion{"Isolde", 2, 33, {3003, 2005, 1008}, "3", "Ask me for shards!"},
    Companion{"Garrick", 1, 55, {3013, 3006, 2009}, "1", "Arena every day."}};

/// Each entry has the friend's "uid" and "lastHelpTime".
Json& friends(const Player& player) {
    return player.list("friends");
}

// Each message has its own "id", the sender's uid under "fuid", and a "type". The sender's profile
// is not stored but added when the list is read.
Json& messages(const Player& player) {
    return player.list("friendMessages");
}

/// Today's energy: "got" from friends, and the uids it was "sentTo".
Json& energyToday(const Player& player) {
    Json& energy = player.document("friendEnergy");
    // The day is renewed on the first access after it has changed, so no daily hook is needed.
    // Everything must go through this method, or yesterday's counts would still hold.
    if (energy.value("day", 0) != player.realm.today())
        energy = {{"day", player.realm.today()}, {"got", 0}, {"sentTo", Json::array()}};
    return energy;
}

bool hasSentTo(const Player& player, int uid) {
    return holds(energyToday(player).at("sentTo"), Json(uid));
}

// "haveSendEnergy" is false for everybody here, and getFriends puts in the true value afterwards.
Json partnerRecord(const Call& call, const Player& other, int lastHelpTime) {
    return {{"user", profileSeenBy(call, other)},
            {"roleData",
             {{"firstRole", roleRecord(other, mainRole(other))},
              {"equips", pieces(other)},
              {"skills", roleSkills(other)},
              {"heros", heroRecords(other)},
              {"runes", jsonText(runes(other))}}},
            {"haveSendEnergy", false},
            {"lastHelpTime", lastHelpTime}};
}

// Looks only at the first player's own list. The player himself never counts as a stranger, which
// keeps him out of the suggestions.
bool isStranger(const Player& player, const Player& other) {
    return other.uid != player.uid && !findBy(friends(player), "uid", other.uid);
}

Json getFriends(Call& call) {
    Json records = Json::array();
    for (const Json& entry : friends(call.player())) {
        Json& record =
            records.emplace_back(partnerRecord(call, call.realm().player(entry.at("uid")), entry.at("lastHelpTime")));
        record["haveSendEnergy"] = hasSentTo(call.player(), entry.at("uid"));
    }
    return records;
}

Json getStrangers(Call& call) {
    Json records = Json::array();
    for (const Player& other : call.realm().players()) {
        // The first five strangers in the realm's order are taken, and the rest of the loop passes
        // over the others.
        if (records.size() == kMostStrangers || !isStranger(call.player(), other)) continue;
        records.emplace_back(partnerRecord(call, other, 0))["stranger"] = 1;
    }
    return records;
}

Json getMessages(Call& call) {
    // A copy, so that the profiles added below are not saved with the messages.
    Json list = messages(call.player());
    for (Json& message : list)
        message["user"] = profileSeenBy(call, call.realm().player(message.at("fuid")));
    return {{"msg", list}, {"todayGotEnergy", energyToday(call.player()).at("got")}};
}

// Refuses when no message matches, so callers need no check. The reference is into the player's
// list and ends with any change to it.
Json& messageBy(const Player& player, const char* key, int value) {
    Json* message = findBy(messages(player), key, value);
    require(message, "That message is gone.");
    return *message;
}

// Removes what equals the given message. The argument must be a copy and not an element of the
// list itself, because elements are moved while it is still being compared.
void dropMessage(const Player& player, const Json& message) {
    std::erase(messages(player).get_ref<Json::array_t&>(), message);
}

void befriend(const Player& one, const Player& other) {
    // Each side is checked on its own, so a friendship that stands on one list only is completed
    // without a double entry. The 0 means that no help has been taken yet.
    if (isStranger(one, other)) friends(one).push_back({{"uid", other.uid}, {"lastHelpTime", 0}});
    if (isStranger(other, one)) friends(other).push_back({{"uid", one.uid}, {"lastHelpTime", 0}});
}

// The limit rises with the player's level, through the row for it in config_level.
std::size_t friendLimit(const Player& player) {
    return player.realm.table("config_level").row(player.level()).at("friendMax").get<std::size_t>();
}

Json answerApplication(Call& call) {
    const Player player = call.player();
    const Player other = player.realm.player(call.integer("targetUid"));
    const Json& list = messages(player);
    // Sender and type must both match, since the same player may also have sent energy.
    const auto found = std::ranges::find_if(list, [&](const Json& message) {
        return message.at("fuid") == other.uid && message.at("type") == kApplication;
    });
    require(found != list.end(), "That application is gone.");
    const Json message = *found;
    // The application goes whether it is accepted or declined.
    dropMessage(player, message);
    if (call.integer("isAccept") != 1) return Json::object();
    // Both lists grow by one, so both need room. Apply checks only the applicant's, and either may
    // have filled up since.
    require(friends(player).size() < friendLimit(player), "Your friend list is full.");
    require(friends(other).size() < friendLimit(other), "That player's friend list is full.");
    befriend(player, other);
    // The other player is told to fetch his list again, while the one who answers gets his in the
    // reply.
    other.push(serverPush(kListChanged));
    return {{"friends", getFriends(call)}};
}

/// Energy comes up to the day's limit, and a gift that would pass it waits.
Json receiveEnergy(Call& call) {
    const Player player = call.player();
    // Copied, because the message is removed from the list further down.
    const Json message = messageBy(player, "id", call.integer("id"));
    const int type = message.at("type");
    require(type == kHelpEnergy || type == kSentEnergy, "That message holds no energy.");
    const int amount = toInt(player.realm.constant(type == kHelpEnergy ? "friendHelpEnergy" : "sendFriendEnergy"));
    Json& got = energyToday(player)["got"];
    // A gift is taken whole or not at all. With a limit of 50 and 45 taken, a gift of 5 just fits,
    // while one of 10 is refused and its message stays for another day.
    require(got.get<int>() + amount <= toInt(player.realm.constant("friendEnergyReceiveMax")),
            "You have taken all the energy that friends may give today.");
    got = got.get<int>() + amount;
    dropMessage(player, message);
    Json reply = grant(player, {{.id = item::kEnergy, .count = amount}});
    reply["todayGotEnergy"] = got;
    return reply;
}

// Returns false instead of refusing, so that sendEnergyToAll can pass over friends who have had
// theirs. The sender's own energy is not charged.
bool giveEnergy(const Player& player, const Player& other) {
    if (findBy(friends(player), "uid", other.uid) == nullptr || hasSentTo(player, other.uid)) return false;
    energyToday(player)["sentTo"].push_back(other.uid);
    // Only a message is left here. The friend's energy grows when he accepts it in receiveEnergy,
    // and it counts toward his limit on that day.
    messages(other).push_back({{"id", player.newRecordId()}, {"fuid", player.uid}, {"type", kSentEnergy}});
    other.push(serverPush(kMessagesChanged));
    return true;
}

Json sendEnergy(Call& call) {
    const Player player = call.player();
    require(giveEnergy(player, player.realm.player(call.integer("targetUid"))),
            "You have given that friend energy today.");
    return Json::object();
}

Json sendEnergyToAll(Call& call) {
    const Player player = call.player();
    bool anyGiven = false;
    // The loop runs over a copy of the list. The |= calls giveEnergy for each friend even after
    // one has succeeded, and the request is refused only if not a single gift went out.
    for (const Json& entry : Json(friends(player)))
        anyGiven |= giveEnergy(player, player.realm.player(entry.at("uid")));
    require(anyGiven, "You have given all your friends energy today.");
    return Json::object();
}

Json unfriend(Call& call) {
    const Player player = call.player();
    const Player other = player.realm.player(call.integer("targetUid"));
    require(!isStranger(player, other), "That player is no friend of yours.");
    // The friendship stands on both lists, so the pass runs once in each direction.
    for (const auto& [one, two] : {std::pair(player, other), std::pair(other, player)})
        std::erase_if(friends(one).get_ref<Json::array_t&>(),
                      [&](const Json& entry) { return entry.at("uid") == two.uid; });
    other.push(serverPush(kListChanged));
    return Json::object();
}

Json apply(Call& call) {
    const Player player = call.player();
    const Player other = player.realm.player(call.integer("targetUid"));
    require(isStranger(player, other), "You are friends already.");
    require(!findBy(messages(other), "fuid", player.uid), "You have asked that player already.");
    require(friends(player).size() < friendLimit(player), "Your friend list is full.");
    // The message goes to the other player's list under the applicant's uid, by which
    // answerApplication later finds it.
    messages(other).push_back({{"id", player.newRecordId()}, {"fuid", player.uid}, {"type", kApplication}});
    other.push(serverPush(kMessagesChanged));
    return Json::object();
}

// Makes a real player in the realm, so that profiles, cards and energy work for companions as they
// do for anyone else.
Player createCompanion(const Realm& realm, const Companion& companion) {
    const Player player = realm.reservePlayer();
    player.create(companion.name, {{"sex", companion.sex}});
    player.profile()["level"] = companion.level;
    player.profile()["headIcon"] = companion.headIcon;
    player.profile()["sign"] = companion.sign;
    // The tens of the level: level 42 gives grade 4, and the heroes stand at level 40 with the
    // same grade.
    const int grade = companion.level / 10;
    Fighter::mainCharacter(player).skipTo(companion.level, grade, 3);
    // The arena's defence that their card shows: the heroes, then the leader.
    std::string types, firstSkills;
    for (const int type : companion.heroes) {
        giveHero(player, type);
        Fighter::hero(player, type).skipTo(companion.level - 2, grade, 3);
        types += std::to_string(type) + ",";
        firstSkills += "40,";
    }
    // The loop leaves a comma after each entry, which the leader's -1 and the last 40 follow. For
    // Maren the text is "3002,2003,1005,-1;40,40,40,40".
    player.document("defences")["arena"] = types + "-1;" + firstSkills + "40";
    return player;
}

/// All veterans of a realm share the same friends.
void befriendCompanions(const Player& player) {
    // The companions' uids are kept with the realm. The first veteran has them created, and later
    // ones find the list filled.
    Json& companions = player.realm.document("companions", Json::array());
    if (companions.empty())
        for (const Companion& companion : kCompanions)
            companions.push_back(createCompanion(player.realm, companion).uid);
    for (const int uid : companions) {
        // The entries are added without a look for existing ones, so this must run only once for a
        // player.
        friends(player).push_back({{"uid", uid}, {"lastHelpTime", 0}});
        friends(player.realm.player(uid)).push_back({{"uid", player.uid}, {"lastHelpTime", 0}});
    }
    // Two gifts of energy wait, and the help that one friend's unit gave.
    for (std::size_t index = 0; index < 3 && index < companions.size(); ++index)
        messages(player).push_back({{"id", player.newRecordId()},
                                    {"fuid", companions[index]},
                                    {"type", index == 2 ? kHelpEnergy : kSentEnergy}});
}

/// A player whom the player has not met asks to be his friend, as one at a time may.
void askFriendship(const Player& player) {
    // While an application waits, whoever it is from, the call does nothing.
    for (const Json& message : messages(player))
        if (message.at("type") == kApplication) return;
    const Player stranger = player.realm.reservePlayer();
    stranger.create("Wynn", {{"sex", 2}});
    // Three levels below the player, but at least 1: a player at level 2 is asked by one at level
    // 1.
    stranger.profile()["level"] = std::max(1, player.level() - 3);
    messages(player).push_back({{"id", player.newRecordId()}, {"fuid", stranger.uid}, {"type", kApplication}});
    player.push(serverPush(kMessagesChanged));
}

const Registration registration({
    .name = "friends",
    .actions = {{"UserFriend.getFriendList", getFriends},
                {"UserFriend.getRandomFriend", getStrangers},
                {"UserFriend.getFriendMessages", getMessages},
                {"UserFriend.sendFriendApply", apply},
                {"UserFriend.doWithFriendApply", answerApplication},
                {"UserFriend.receiveFriendHelpEnergy", receiveEnergy},
                {"UserFriend.sendEnergy", sendEnergy},
                {"UserFriend.sendAllFriendEnergy", sendEnergyToAll},
                {"UserFriend.deleteFriend", unfriend}},
    .seedVeteran = befriendCompanions,
    .controls = {{"askFriendship", askFriendship}},
});

}  // namespace

void takeHelp(const Player& player, int helperUid) {
    Json* entry = findBy(friends(player), "uid", player.realm.player(helperUid).uid);
    // A helper who is not on the friend list has no resting time to keep, so nothing is checked or
    // written.
    if (!entry) return;
    const int rested = player.realm.now() - entry->at("lastHelpTime").get<int>();
    // The time passed must be more than the constant, not equal to it: with 3600, help is refused
    // after 3600 seconds and given after 3601.
    require(rested > toInt(player.realm.constant("friendHelpCD")), "That friend is still resting.");
    (*entry)["lastHelpTime"] = player.realm.now();
}

std::vector<int> friendsOf(const Player& player) {
    std::vector<int> uids;
    for (const Json& entry : friends(player))
        uids.push_back(entry.at("uid"));
    return uids;
}

// Works on a copy, so the sign is put into the reader's language for this answer only and the
// stored profile keeps its own text.
Json profileSeenBy(const Call& reader, const Player& other) {
    Json profile = other.profile();
    if (profile.contains("sign")) profile["sign"] = reader.inLanguage(profile.at("sign"));
    return profile;
}

}  // namespace velmora::server
