#include "handlers/Friends.h"

#include "game/Feature.h"
#include "player/Equipment.h"
#include "player/Fighter.h"
#include "player/Heroes.h"
#include "player/Runes.h"

namespace velmora::server {
namespace {

constexpr int kApplication = 1;
constexpr int kMessagesChanged = -2;
constexpr std::size_t kMostStrangers = 5;

struct Companion {
    const char* name;
    int sex, level;
    std::array<int, 3> heroes;
};
/// The veteran's friends. The last is too far ahead to help.
constexpr std::array kCompanions{
    Companion{"Maren", 2, 42, {3002, 2003, 1005}}, Companion{"Tobin", 1, 38, {3007, 2001, 1002}},
    Companion{"Isolde", 2, 33, {3003, 2005, 1008}}, Companion{"Garrick", 1, 55, {3013, 3006, 2009}}};

/// Each entry has the friend's "uid" and "lastHelpTime".
Json& friends(const Player& player) {
    return player.list("friends");
}

Json& messages(const Player& player) {
    return player.list("friendMessages");
}

Json partnerRecord(const Player& other, int lastHelpTime) {
    return {{"user", other.profile()},
            {"roleData",
             {{"firstRole", roleRecord(other, mainRole(other))},
              {"equips", pieces(other)},
              {"skills", roleSkills(other)},
              {"heros", heroRecords(other)},
              {"runes", jsonText(runes(other))}}},
            {"haveSendEnergy", false},
            {"lastHelpTime", lastHelpTime}};
}

bool isStranger(const Player& player, const Player& other) {
    return other.uid != player.uid && !findBy(friends(player), "uid", other.uid);
}

Json getFriends(Call& call) {
    Json records = Json::array();
    for (const Json& entry : friends(call.player()))
        records.push_back(partnerRecord(call.realm().player(entry.at("uid")), entry.at("lastHelpTime")));
    return records;
}

Json getStrangers(Call& call) {
    Json records = Json::array();
    for (const Player& other : call.realm().players()) {
        if (records.size() == kMostStrangers || !isStranger(call.player(), other)) continue;
        records.emplace_back(partnerRecord(other, 0))["stranger"] = 1;
    }
    return records;
}

Json getMessages(Call& call) {
    Json list = messages(call.player());
    for (Json& message : list)
        message["user"] = call.realm().player(message.at("fuid")).profile();
    return {{"msg", list}, {"todayGotEnergy", 0}};
}

Json apply(Call& call) {
    const Player player = call.player();
    const Player other = player.realm.player(call.integer("targetUid"));
    require(isStranger(player, other), "You are friends already.");
    require(!findBy(messages(other), "fuid", player.uid), "You have asked that player already.");
    messages(other).push_back({{"id", player.newRecordId()}, {"fuid", player.uid}, {"type", kApplication}});
    other.push(serverPush(kMessagesChanged));
    return Json::object();
}

Player createCompanion(const Realm& realm, const Companion& companion) {
    const Player player = realm.reservePlayer();
    player.create(companion.name, {{"sex", companion.sex}});
    player.profile()["level"] = companion.level;
    const int grade = companion.level / 10;
    Fighter::mainCharacter(player).skipTo(companion.level, grade, 3);
    for (const int type : companion.heroes) {
        giveHero(player, type);
        Fighter::hero(player, type).skipTo(companion.level - 2, grade, 3);
    }
    return player;
}

/// All veterans of a realm share the same friends.
void befriendCompanions(const Player& player) {
    Json& companions = player.realm.document("companions", Json::array());
    if (companions.empty())
        for (const Companion& companion : kCompanions)
            companions.push_back(createCompanion(player.realm, companion).uid);
    for (const int uid : companions) {
        friends(player).push_back({{"uid", uid}, {"lastHelpTime", 0}});
        friends(player.realm.player(uid)).push_back({{"uid", player.uid}, {"lastHelpTime", 0}});
    }
}

const Registration registration({
    .name = "friends",
    .actions = {{"UserFriend.getFriendList", getFriends},
                {"UserFriend.getRandomFriend", getStrangers},
                {"UserFriend.getFriendMessages", getMessages},
                {"UserFriend.sendFriendApply", apply}},
    .seedVeteran = befriendCompanions,
});

}  // namespace

void takeHelp(const Player& player, int helperUid) {
    Json* entry = findBy(friends(player), "uid", player.realm.player(helperUid).uid);
    if (!entry) return;
    const int rested = player.realm.now() - entry->at("lastHelpTime").get<int>();
    require(rested > toInt(player.realm.constant("friendHelpCD")), "That friend is still resting.");
    (*entry)["lastHelpTime"] = player.realm.now();
}

}  // namespace velmora::server
