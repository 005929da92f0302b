// Shard sharing: a player wishes for the shards of one piece, friends give single shards from their bags, and the
// shards wait on the wish until the player collects them.

#include "game/Feature.h"
#include "handlers/Friends.h"
#include "player/Equipment.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

// The id of a shard is the id of its piece plus this offset: piece 10002 has shard 10010002.
// Subtracting it leads back to the row in `config_equip`.
constexpr int kShardOffset = 10'000'000, kShardType = 6;
constexpr int kShardsWished = 10, kGiftsPerDay = 5;
constexpr int kThanksGold = 1000;

/// "it", "t", "num", "got", "un", "uids" (joined by ",") and "users" (one per giver); empty while there is none.
Json& wish(const Player& player) {
    // This is the saved document itself, so the handlers change a wish by writing through the
    // reference.
    return player.document("shardWish");
}

// True for a record with any members, so replacing the wish with an empty object is enough to end
// it.
bool hasWish(const Player& player) {
    return !wish(player).empty();
}

// The count is renewed lazily: the first call on another day replaces the record with that day and
// none given. With 2 given today it returns 3. Even a mere query may therefore write to the
// document.
int giftsLeft(const Player& player) {
    Json& gifts = player.document("shardGifts");
    if (gifts.value("day", 0) != player.realm.today()) gifts = {{"day", player.realm.today()}, {"given", 0}};
    return kGiftsPerDay - gifts.at("given").get<int>();
}

// Gives 0 when no weapon is worn or the worn id matches none of the player's pieces.
int weaponOf(const Player& player) {
    const Json& role = mainRole(player);
    const Json* weapon = findBy(pieces(player), "id", role.value("equipWeapon", 0));
    return weapon ? weapon->at("equipType").get<int>() : 0;
}

Json publicProfile(const Player& player) {
    const Json& profile = player.profile();
    return {{"uid", player.uid}, {"name", profile.at("name")}, {"level", profile.at("level")}};
}

// Null, not an empty object, stands for "no wish" in the replies.
Json myNeed(const Player& player) {
    return hasWish(player) ? wish(player) : Json();
}

Json myState(Call& call) {
    return {{"myNeed", myNeed(call.player())}, {"todayPresentTime", giftsLeft(call.player())}};
}

Json getFriendRequests(Call& call) {
    Json requests = Json::array();
    for (const int uid : friendsOf(call.player())) {
        const Player other = call.realm().player(uid);
        if (!hasWish(other)) continue;
        // A copy, so that erasing the givers below leaves the friend's saved wish whole.
        Json request = wish(other);
        request.erase("users");
        request.erase("uids");
        request["user"] = publicProfile(other);
        request["weaponType"] = weaponOf(other);
        requests.push_back(request);
    }
    return requests;
}

Json askForShards(Call& call) {
    const Player player = call.player();
    require(!hasWish(player), "You are waiting for shards already.");
    const int item = call.integer("itemId");
    const Json* row = player.realm.table("config_item").find(item);
    // The row is tested first because `find` may return null. The item must have the shard type
    // and also belong to a piece that exists.
    require(row && row->at("type") == kShardType && player.realm.table("config_equip").find(item - kShardOffset),
            "That is no shard of equipment.");
    wish(player) = {{"it", item}, {"t", 0},     {"num", kShardsWished},  {"got", 0},
                    {"un", 0},    {"uids", ""}, {"users", Json::array()}};
    return myState(call);
}

Json giveOneShard(Call& call) {
    const Player player = call.player();
    const Player other = player.realm.player(call.integer("firendUid"));
    const int item = call.integer("itemId");
    const std::vector<int> friends = friendsOf(player);
    require(std::ranges::find(friends, other.uid) != friends.end(), "That player is no friend of yours.");
    // The friend may have ended this wish and begun another since the client listed it. `hasWish`
    // has to come first, as an empty wish has no "it" to read.
    require(hasWish(other) && wish(other).at("it") == item, "That friend no longer wishes for it.");
    Json& request = wish(other);
    // Shards still waiting count as well as those collected: with 3 got and 1 waiting, 6 more of
    // the 10 can be given.
    require(request.at("got").get<int>() + request.at("un").get<int>() < request.at("num").get<int>(),
            "That friend has all the shards wished for.");
    require(giftsLeft(player) > 0, "You have given all the shards you may today.");
    chargeItem(player, item, 1);
    // Reading "given" with `at` relies on the call of `giftsLeft` above, which has made sure that
    // the record exists and is today's.
    player.document("shardGifts")["given"] = player.document("shardGifts").at("given").get<int>() + 1;
    request["un"] = request.at("un").get<int>() + 1;
    std::string uids = request.at("uids");
    // A friend who gives twice is listed twice, here and in "users", so both keep one entry per
    // waiting shard. Giver 7 and then giver 9 make "7,9".
    request["uids"] = uids.empty() ? std::to_string(player.uid) : uids + "," + std::to_string(player.uid);
    request["users"].push_back({{"user", publicProfile(player)}, {"weaponType", weaponOf(player)}});
    Json reply = grant(player, {{.id = item::kGold, .count = kThanksGold}});
    // Read after the count has gone up, so the first gift of a day reports 4.
    reply["todayPresentTime"] = giftsLeft(player);
    return reply;
}

/// The shards reach the bag, which the reply's side channel tells; a wish that is whole ends.
Json collectShards(Call& call) {
    const Player player = call.player();
    require(hasWish(player) && wish(player).at("un").get<int>() > 0, "No shards are waiting for you.");
    Json& request = wish(player);
    // The grant takes its count from "un", so it must come before that is set to 0.
    grant(player, {{.id = request.at("it").get<int>(), .count = request.at("un").get<int>()}});
    request["got"] = request.at("got").get<int>() + request.at("un").get<int>();
    request["un"] = 0;
    request["uids"] = "";
    request["users"] = Json::array();
    // Equality is enough, because `giveOneShard` never lets got and waiting together exceed "num".
    // At 10 of 10 the wish becomes empty and the player may ask again; at 4 of 10 it stays open
    // with no givers listed.
    if (request.at("got") == request.at("num")) request = Json::object();
    return {{"myNeed", myNeed(player)}};
}

/// Two friends wish for shards that the veteran holds, and one friend's gift waits for the veteran.
void seedWishes(const Player& player) {
    const Json& companions = player.realm.document("companions", Json::array());
    const int shards[] = {kShardOffset + 10002, kShardOffset + 40011};
    // With fewer than two companions, fewer wishes are made.
    for (std::size_t index = 0; index < 2 && index < companions.size(); ++index) {
        const Player other = player.realm.player(companions[index]);
        // The waiting shard is entered as the veteran's own gift, which keeps "un", "uids" and
        // "users" in step.
        wish(other) = {{"it", shards[index]},
                       {"t", 0},
                       {"num", kShardsWished},
                       {"got", 3},
                       {"un", 1},
                       {"uids", std::to_string(player.uid)},
                       {"users", Json::array({{{"user", publicProfile(player)}, {"weaponType", weaponOf(player)}}})}};
    }
    grant(player, {{.id = shards[0], .count = 4}, {.id = shards[1], .count = 2}});
    // Only a third companion can be the giver, since the first two have wishes of their own. The
    // veteran can collect that one shard at once, which makes 3 of 10.
    if (companions.size() > 2) {
        const Player giver = player.realm.player(companions[2]);
        wish(player) = {{"it", kShardOffset + 50011},
                        {"t", 0},
                        {"num", kShardsWished},
                        {"got", 2},
                        {"un", 1},
                        {"uids", std::to_string(giver.uid)},
                        {"users", Json::array({{{"user", publicProfile(giver)}, {"weaponType", weaponOf(giver)}}})}};
    }
}

const Registration registration({
    .name = "shardSharing",
    .actions = {{"UserFriend.getFriendRequests", getFriendRequests},
                {"UserFriend.getMyRequestInfo", myState},
                {"UserFriend.sendChipRequest", askForShards},
                {"UserFriend.presentFriendOneChip", giveOneShard},
                {"UserFriend.receiveFriendChip", collectShards}},
    .seedVeteran = seedWishes,
});

}  // namespace
}  // namespace velmora::server
