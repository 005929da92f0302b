// The welfare activity, 29: tabs of rows from its configuration. A row's "type" says what its progress counts: 101
// the days since the player began, 104 a bundle for sale (its need is the price), 103 a gift that has lapsed, 201 a
// gift for each time the recharge total passes the need again, up to a limit.

#include "game/Feature.h"
#include "handlers/ActivityData.h"
#include "handlers/Purchases.h"

namespace velmora::server {
namespace {

constexpr int kActivity = 29;
constexpr int kLoginDays = 101, kLapsed = 103, kBundle = 104, kRepeatedTopUp = 201;
// Compared with a row's "actidx", not with its "type": it marks the rows that are paid for in
// diamonds.
constexpr int kPurchase = 3;

// The configuration is parsed again on each call, and the caller gets a value of its own.
Json settings(const Realm& realm) {
    return parsed(realm.table("config_activity").row(kActivity).at("data"));
}

// Both ends are excluded: at the very second of "start" the activity is not yet running.
bool isRunning(const Realm& realm) {
    const Json data = settings(realm);
    return data.at("start") < realm.now() && realm.now() < data.at("end");
}

/// What the player has claimed in the round under way: a new round starts afresh.
Json& saved(const Player& player) {
    Json& record = player.document("welfare");
    const int round = settings(player.realm).at("start").get<int>();
    // A round is known by its start time. The test for "got" must come first, since a new player's
    // record is null and value() throws on null. A record that has "got" but no "round" counts as
    // belonging to the current one.
    if (!record.contains("got") || record.value("round", round) != round)
        record = {{"round", round}, {"got", Json::array()}, {"topUps", Json::object()}};
    return record;
}

int progressOf(const Player& player, int type) {
    // Days are spans of 24 hours from "ct", not calendar days, and the first counts as 1: 90,000
    // seconds after it the result is 2.
    if (type == kLoginDays) return (player.realm.now() - player.profile().at("ct").get<int>()) / kSecondsPerDay + 1;
    if (type == kRepeatedTopUp) return int(rechargeTotal(player));
    return 0;
}

std::vector<Json> rows(const Realm& realm) {
    std::vector<Json> all;
    // `data` needs a name of its own, because the loops below hold references into it.
    const Json data = settings(realm);
    for (const Json& tab : data.at("list"))
        for (const Json& row : tab.at("task"))
            all.push_back(row);
    return all;
}

// Type 101 with need 3 gives "101_3". Rows that share both numbers share one key, and so one
// claim.
std::string keyOf(int type, int need) {
    return std::to_string(type) + "_" + std::to_string(need);
}

bool isGot(const Player& player, int type, int need) {
    for (const Json& got : saved(player).at("got"))
        if (got == keyOf(type, need)) return true;
    return false;
}

/// How many times a repeated top-up row may still be claimed, and how many of them are earned.
std::pair<int, int> topUps(const Player& player, const Json& row) {
    // With a need of 100, a limit of 3, a recharge total of 250 and one claim made, 2 are earned,
    // so the result is {2, 1}. Claims are stored under the need alone, as only rows of type 201
    // use them.
    const int need = row.at("need"), limit = row.value("limit", 1);
    const int claimed = saved(player).at("topUps").value(std::to_string(need), 0);
    const int earned = std::min(limit, progressOf(player, kRepeatedTopUp) / need);
    return {limit - claimed, std::max(0, earned - claimed)};
}

Json entry(const Player& player) {
    // Outside the activity's time the entry is null.
    if (!isRunning(player.realm)) return nullptr;
    Json progress = Json::object();
    std::string got, unable, canget;
    const auto append = [](std::string& list, const std::string& item) { list += (list.empty() ? "" : ",") + item; };
    bool waiting = false;
    for (const Json& row : rows(player.realm)) {
        const int type = row.at("type"), need = row.at("need");
        // Progress depends on the type alone, so several rows of one type write the same value
        // here.
        progress[std::to_string(type)] = {{"num", std::to_string(progressOf(player, type))}};
        // The client's list puts the activity's number in front, as in "29_101_3"; the saved keys
        // go without it.
        if (isGot(player, type, need)) append(got, "29_" + keyOf(type, need));
        if (type == kLapsed) append(unable, keyOf(type, need));
        if (type == kRepeatedTopUp) {
            const auto [remaining, claimable] = topUps(player, row);
            // Type, need, claims left and claims ready: the example at topUps gives "201_100_2_1".
            append(canget, fmt::format("{}_{}_{}", keyOf(type, need), remaining, claimable));
            waiting |= claimable > 0;
        }
        // Only login days and repeated top-ups light the red point; an unbought bundle doesn't.
        waiting |= type == kLoginDays && !isGot(player, type, need) && progressOf(player, type) >= need;
    }
    return {{"activitydata", progress},
            {"got", got},
            {"unableget", unable},
            {"canget", canget},
            {"redpoint", waiting ? 1 : 0}};
}

Json claim(Call& call) {
    const Player player = call.player();
    require(isRunning(player.realm) && call.integer("actid") == kActivity, "The event has ended.");
    const int type = call.integer("type"), need = call.integer("need");
    const Json* chosen = nullptr;
    // `chosen` points into this list, so the list has to outlive the search. If several rows
    // match, the last one is taken.
    const std::vector<Json> all = rows(player.realm);
    for (const Json& row : all)
        if (row.at("type") == type && row.at("need") == need && row.at("actidx") == call.integer("actidx"))
            chosen = &row;
    require(chosen != nullptr, "There is no such gift.");
    require(type != kLapsed, "That gift has lapsed.");
    if (type == kRepeatedTopUp) {
        require(topUps(player, *chosen).second > 0, "Top up again first.");
        // The first claim finds no number under this need: the lookup creates a null, which
        // becomes 1.
        Json& claimed = saved(player)["topUps"][std::to_string(need)];
        claimed = claimed.is_null() ? 1 : claimed.get<int>() + 1;
    } else {
        require(!isGot(player, type, need), type == kBundle ? "Already bought." : "Already claimed.");
        // A purchase pays its need as the price and has no progress to reach. For other rows
        // progressOf must reach the need, and it is 0 for types that it doesn't count.
        if (chosen->at("actidx") == kPurchase)
            chargeDiamonds(player, need);
        else
            require(progressOf(player, type) >= need, "Not yet.");
        saved(player)["got"].push_back(keyOf(type, need));
    }
    Json reply = grant(player, chosen->at("awards").get<std::vector<Award>>());
    // The entry is built after the claim is stored, so the reply already shows the gift as
    // claimed.
    reply["userActivity"] = {{"activityData", jsonText(Json{{std::to_string(kActivity), entry(player)}})}};
    return reply;
}

// The variable exists for its initializer, which registers `entry` before main starts.
const bool entryAdded = activityData::add(kActivity, entry);

const Registration registration({
    .name = "welfare",
    .actions = {{"UserActivity.getCompositeWelfareAward", claim}},
});

}  // namespace
}  // namespace velmora::server
