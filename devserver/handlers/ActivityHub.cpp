// The pages of the events screen: the sign-in awards of the week and of the month, the recharge tiers, the level-up
// gifts, the arena gifts, the growth fund, and the timed recharge and daily claims. The screen's script reads each
// state as the client's records show it, so the rules here are the plainest that agree with it.

#include "game/Feature.h"
#include "handlers/ActivityData.h"
#include "handlers/Purchases.h"

namespace velmora::server {
namespace {

constexpr int kRechargeTiers = 2, kLevelUpGifts = 3, kArenaGifts = 4, kGrowthFund = 5;
// These two are matched against a row's "type", while the four above are row numbers of
// config_activity.
constexpr int kCumulativeRecharge = 6, kDailyClaim = 7;
constexpr int kWeekDays = 7;

// The "data" column holds JSON as text, parsed anew at each call and returned by value, so a
// pointer into it lasts no longer than the caller's own copy.
Json settings(const Realm& realm, int activity) {
    return parsed(realm.table("config_activity").row(activity).at("data"));
}

bool contains(const std::string& list, const std::string& entry) {
    return std::ranges::count(split(list, ","), entry) > 0;
}

// The list must already hold a string, since get<std::string>() throws on null; callers put ""
// there first. Adding "20" to "" gives "20", and adding "30" to that gives "20,30".
void append(Json& list, const std::string& entry) {
    const std::string text = list.get<std::string>();
    list = text.empty() ? entry : text + "," + entry;
}

std::vector<Award> awardsOf(const Json& entries) {
    return entries.get<std::vector<Award>>();
}

// Shifts the stamp to local time before dividing, so that it is compared in the same count of days
// as realm.today(). A stamp of 0 means never claimed, which is not today.
bool isToday(const Realm& realm, int stamp) {
    return stamp > 0 && (stamp + kTimeZone) / kSecondsPerDay == realm.today();
}

// The sign-in awards.

Json& signIn(const Player& player) {
    // A reference into the player's document, so what the claims write through it is stored.
    // Missing numbers become 0 here, which lets the claims use at() on a new player's record.
    Json& record = player.document("signIn");
    for (const char* key : {"awardDays", "lastGetAwardTime", "monthDays", "lastMonthAwardTime"})
        if (!record.contains(key)) record[key] = 0;
    return record;
}

Json signInRecord(const Player& player) {
    // A copy: the client gets the numbers as text, while the stored ones stay integers for the
    // claims to compare and add to.
    Json record = signIn(player);
    for (auto& [key, value] : record.items())
        value = std::to_string(value.get<int>());
    return record;
}

Json getSignIn(Call& call) {
    return {{"userSevenDayAward", signInRecord(call.player())}};
}

// The count of claimed days picks the next row, numbered from 1: with 2 claimed, row 3 is paid and
// the count becomes 3; at 7 the claim is refused. The record is updated before signInRecord reads
// it for the reply.
Json claimWeekDay(Call& call) {
    const Player player = call.player();
    Json& record = signIn(player);
    const int claimed = record.at("awardDays");
    require(claimed < kWeekDays, "Every day of the week has been claimed.");
    require(!isToday(player.realm, record.at("lastGetAwardTime")), "Come back tomorrow.");
    const Json& day = player.realm.table("config_sevenDayAward").row(claimed + 1);
    record["awardDays"] = claimed + 1;
    record["lastGetAwardTime"] = player.realm.now();
    Json reply = grant(player, awardsOf(parsed(day.at("award"))));
    reply["userSevenDayAward"] = signInRecord(player);
    return reply;
}

Json claimMonthDay(Call& call) {
    const Player player = call.player();
    Json& record = signIn(player);
    require(!isToday(player.realm, record.at("lastMonthAwardTime")), "Come back tomorrow.");
    const auto& days = player.realm.table("config_monthAward").rows();
    // Here the position counts from 0 and wraps round: with 30 rows, a player with 30 claims gets
    // the first row again, while monthDays itself keeps growing.
    const Json& day = days.at(std::size_t(record.at("monthDays").get<int>()) % days.size());
    std::vector<Award> awards = awardsOf(parsed(day.at("award")));
    const int doubled = day.value("doubleVipLevel", 0);
    if (doubled > 0 && player.document("vip").value("level", 0) >= doubled)
        for (Award& award : awards)
            award.count *= 2;
    record["monthDays"] = record.at("monthDays").get<int>() + 1;
    record["lastMonthAwardTime"] = player.realm.now();
    Json reply = grant(player, awards);
    reply["userSevenDayAward"] = signInRecord(player);
    return reply;
}

// Gifts that open one by one: by level, by arena rank, and by level once the fund is bought. Each state lists under
// "canGet" what may be claimed now, and under "got" what has been.

struct Gifts {
    // One description drives both giftState and claimGift: the config_activity row that lists the
    // gifts, the player's document that keeps "got", and the test for a gift being open.
    int activity;
    const char* document;
    bool (*isOpen)(const Player& player, const Json& gift);
};

// A stored rank of 0 means no place on the ladder yet. Left as 0 it would pass every "rank <=
// limit" test, so it becomes the largest int, which fails a limit such as 100.
int arenaRank(const Player& player) {
    const int rank = player.document("arena").value("rank", 0);
    return rank > 0 ? rank : std::numeric_limits<int>::max();
}

// The client's "id" and the entries of "got" both use this key, so keys must stay unique within
// one list of gifts.
int keyOf(const Json& gift) {
    return gift.contains("id") ? gift.at("id").get<int>() : gift.at("level").get<int>();
}

bool fundIsBought(const Player& player) {
    return player.document("growthFund").value("bought", false);
}

const Gifts kLevelUp{kLevelUpGifts, "levelUpGifts",
                     [](const Player& player, const Json& gift) { return player.level() >= gift.at("level"); }};
const Gifts kArena{kArenaGifts, "arenaGifts",
                   [](const Player& player, const Json& gift) { return arenaRank(player) <= gift.at("rank"); }};
const Gifts kFund{kGrowthFund, "growthFund", [](const Player& player, const Json& gift) {
                      return fundIsBought(player) && player.level() >= gift.at("level");
                  }};

// With gifts keyed by levels 10, 20 and 30, a player of level 22 whose "got" is "10" has "canGet"
// as "20". "bought" tells of the growth fund, whichever kind of gift is asked for.
Json giftState(const Player& player, const Gifts& gifts) {
    Json& record = player.document(gifts.document);
    const std::string got = record.value("got", "");
    Json canGet = "";
    for (const Json& gift : settings(player.realm, gifts.activity))
        if (gifts.isOpen(player, gift) && !contains(got, std::to_string(keyOf(gift))))
            append(canGet, std::to_string(keyOf(gift)));
    return {{"uid", player.uid}, {"canGet", canGet}, {"got", got}, {"bought", fundIsBought(player) ? 1 : 0}};
}

Json claimGift(Call& call, const Gifts& gifts) {
    const Player player = call.player();
    const int key = call.integer("id");
    const Json list = settings(player.realm, gifts.activity);
    // Points into `list`, which therefore has to stay alive until the awards are read at the end.
    const Json* chosen = nullptr;
    for (const Json& gift : list)
        if (keyOf(gift) == key) chosen = &gift;
    require(chosen != nullptr, "There is no such gift.");
    Json& record = player.document(gifts.document);
    // operator[] creates a null entry on the first claim, and it has to become a string before
    // contains and append read it.
    Json& got = record["got"];
    if (got.is_null()) got = "";
    require(!contains(got, std::to_string(key)), "Already claimed.");
    require(gifts.isOpen(player, *chosen), "Not yet.");
    // Comes after both refusals and before the gift is written as got, so a charge that throws
    // leaves the gift unclaimed.
    if (chosen->contains("price")) chargeDiamonds(player, chosen->at("price"));
    append(got, std::to_string(key));
    return grant(player, awardsOf(chosen->at("awards")));
}

Json getLevelUpGifts(Call& call) {
    return giftState(call.player(), kLevelUp);
}

Json claimLevelUpGift(Call& call) {
    return claimGift(call, kLevelUp);
}

Json getArenaGifts(Call& call) {
    return giftState(call.player(), kArena);
}

Json claimArenaGift(Call& call) {
    return claimGift(call, kArena);
}

Json getFund(Call& call) {
    return giftState(call.player(), kFund);
}

Json claimFund(Call& call) {
    return claimGift(call, kFund);
}

/// The fund is sold by the store: once its order is credited, its gifts open level by level, and the side channel
/// tells the client to fetch the fund again.
void creditFundOrders(Call& call) {
    if (!call.has("orderId") || !call.text("orderId").starts_with("chengzhangjijin_")) return;
    const Player player = call.player();
    const Json& order = player.document("orders").value(call.text("orderId"), Json::object());
    // An order that is not found reads as an empty object and goes no further. The test of
    // fundIsBought lets a repeated call for the same order pass without a second notice to the
    // client.
    if (order.value("status", "") != "credited" || fundIsBought(player)) return;
    player.document("growthFund")["bought"] = true;
    call.sys["chengzhangjijin"] = true;
}

// The recharge tiers, by the player's recharge total; a claim is written into the VIP record as "2_" and the tier.

Json claimRechargeTier(Call& call) {
    const Player player = call.player();
    const int id = call.integer("id");
    Json& vip = player.document("vip");
    if (!vip.contains("userRechargeAwards")) vip["userRechargeAwards"] = "";
    const std::string claim = std::to_string(kRechargeTiers) + "_" + std::to_string(id);
    require(!contains(vip.at("userRechargeAwards"), claim), "Already claimed.");
    for (const Json& tier : settings(player.realm, kRechargeTiers)) {
        if (tier.at("id") != id) continue;
        require(rechargeTotal(player) >= tier.at("money"), "Top up a little more first.");
        append(vip["userRechargeAwards"], claim);
        call.sys["vip"] = vip;
        return grant(player, awardsOf(tier.at("awards")));
    }
    throw Refusal("There is no such tier.");
}

// The timed activities of the screen: a recharge total with tiers (type 6) and a daily claim (type 7). Their entries
// come in the player's activity data.

bool isRunning(const Realm& realm, const Json& data) {
    return data.at("start") <= realm.now() && realm.now() <= data.at("end");
}

/// The claims of the round under way: a new round starts afresh.
Json& timedRecord(const Player& player, int activity) {
    Json& record = player.document("timedActivities")[std::to_string(activity)];
    const Json settings = parsed(player.realm.table("config_activity").row(activity).at("data"));
    // The start time serves as the round's number. If the row's "start" moves from 1000 to 2000,
    // the stored round no longer matches and the claims are replaced by empty ones; changing "end"
    // alone keeps them.
    const int round = settings.at("start").get<int>();
    if (record.is_null() || record.value("round", round) != round)
        record = {{"round", round}, {"gotAward", ""}, {"lastGetAwardTime", 0}};
    return record;
}

/// A timed event's entry, while it runs; its total is the player's recharge total.
Json timedEntry(const Player& player, int id) {
    const Json& row = player.realm.table("config_activity").row(id);
    if (!isRunning(player.realm, parsed(row.at("data")))) return nullptr;
    // A copy, so dropping "round" and turning numbers into text does not reach the stored record,
    // which needs "round" to notice a new start.
    Json entry = timedRecord(player, id);
    entry.erase("round");
    entry["totalMoney"] = std::to_string(int(rechargeTotal(player)));
    entry["lastGetAwardTime"] = std::to_string(entry.at("lastGetAwardTime").get<int>());
    return entry;
}

Json timedActivity(Call& call, int type) {
    const Json& row = call.realm().table("config_activity").row(call.integer("actid"));
    require(row.at("type") == type && isRunning(call.realm(), parsed(row.at("data"))), "The event has ended.");
    return row;
}

Json claimRechargeTotal(Call& call) {
    const Player player = call.player();
    const Json row = timedActivity(call, kCumulativeRecharge);
    const int money = call.integer("money");
    // Claims are listed by the tier's amount, such as "100,500", so amounts must differ within one
    // event. timedRecord has already emptied the list if a new round began.
    Json& record = timedRecord(player, row.at("id"));
    require(!contains(record.at("gotAward"), std::to_string(money)), "Already claimed.");
    const Json data = parsed(row.at("data"));
    for (const Json& tier : data.at("awards")) {
        if (tier.at("money") != money) continue;
        require(rechargeTotal(player) >= money, "Top up a little more first.");
        append(record["gotAward"], std::to_string(money));
        return grant(player, awardsOf(tier.at("awards")));
    }
    throw Refusal("There is no such tier.");
}

Json claimDaily(Call& call) {
    const Player player = call.player();
    const Json row = timedActivity(call, kDailyClaim);
    Json& record = timedRecord(player, row.at("id"));
    // The stamp is 0 in a new round, so a round that begins on a day already claimed can be
    // claimed again that day.
    require(!isToday(player.realm, record.at("lastGetAwardTime")), "Come back tomorrow.");
    record["lastGetAwardTime"] = player.realm.now();
    return grant(player, awardsOf(parsed(row.at("data")).at("awards")));
}

// The level packs: reaching a listed level offers its pack for diamonds, for three days. The entry's "reachTime"
// counts from the row's "openTime" to the end of that offer.

constexpr int kLevelPacks = 24;
constexpr int kPackOfferSeconds = 3 * kSecondsPerDay;

// The offer's clock starts when this is first called for the pack, which may be later than the
// level-up itself. Both callers check the player's level first; a call before that would start the
// three days too early.
Json& packRecord(const Player& player, const Json& pack) {
    Json& record = player.document("levelPacks")[std::to_string(pack.at("lv").get<int>())];
    if (record.is_null()) record = {{"reached", player.realm.now()}, {"bought", 0}};
    return record;
}

Json levelPackEntry(const Player& player) {
    const Json data = settings(player.realm, kLevelPacks);
    Json lvs = Json::array();
    for (const Json& pack : data.at("lvs")) {
        if (player.level() < pack.at("lv")) continue;
        const Json& record = packRecord(player, pack);
        // A pack reached 500 seconds after "openTime" gets 500 + 259200 = 259700. Packs that were
        // bought or have run out stay in the list.
        const int reachTime = record.at("reached").get<int>() - data.at("openTime").get<int>() + kPackOfferSeconds;
        lvs.push_back({{"lv", pack.at("lv")}, {"reachTime", reachTime}, {"bought", record.at("bought")}});
    }
    return {{"lvs", lvs}};
}

Json buyLevelPack(Call& call) {
    const Player player = call.player();
    const Json data = settings(player.realm, kLevelPacks);
    const int level = call.integer("lv");
    for (const Json& pack : data.at("lvs")) {
        if (pack.at("lv") != level) continue;
        require(player.level() >= level, "Reach that level first.");
        Json& record = packRecord(player, pack);
        require(record.at("bought") == 0, "You have this pack already.");
        require(player.realm.now() < record.at("reached").get<int>() + kPackOfferSeconds, "That offer has ended.");
        chargeDiamonds(player, pack.at("price"));
        record["bought"] = 1;
        return grant(player, awardsOf(pack.at("awards")));
    }
    throw Refusal("There is no such pack.");
}

/// The veteran has claimed all there was, so that the town is not covered by the events at each login.
void settleVeteran(const Player& player) {
    const int now = player.realm.now();
    // Seven claimed days close the weekly awards, and the two stamps make today's claims count as
    // done.
    player.document("signIn") = {
        {"awardDays", kWeekDays}, {"lastGetAwardTime", now}, {"monthDays", 12}, {"lastMonthAwardTime", now}};
    for (const Gifts* gifts : {&kLevelUp, &kArena}) {
        Json& record = player.document(gifts->document);
        // What is open now moves to "got", while gifts that open later can still be claimed. The
        // fund's gifts are not touched.
        record["got"] = giftState(player, *gifts).at("canGet");
    }
    for (const Json& row : player.realm.table("config_activity").rows())
        if (row.at("type") == kDailyClaim) timedRecord(player, row.at("id"))["lastGetAwardTime"] = now;
}

// The sample tables' recharge total and daily supplies.
constexpr int kRechargeTotalEvent = 40, kDailySuppliesEvent = 41;
// Exists for its initialiser, which adds the three entries. The calls are joined by &&, so one
// that returned false would keep the later ones from being made.
const bool entriesAdded =
    activityData::add(kRechargeTotalEvent,
                      [](const Player& player) { return timedEntry(player, kRechargeTotalEvent); }) &&
    activityData::add(kDailySuppliesEvent,
                      [](const Player& player) { return timedEntry(player, kDailySuppliesEvent); }) &&
    activityData::add(kLevelPacks, levelPackEntry);

const Registration registration({
    .name = "activityHub",
    .actions = {{"UserSevenDayAward.getUserSevenDayAward", getSignIn},
                {"UserSevenDayAward.getSevenDayAward", claimWeekDay},
                {"UserSevenDayAward.getMonthAward", claimMonthDay},
                {"UserLevelUpAward.getUserLevelUpAward", getLevelUpGifts},
                {"UserLevelUpAward.getLevelUpAward", claimLevelUpGift},
                {"UserArenaLiBao.getUserArenaLiBao", getArenaGifts},
                {"UserArenaLiBao.getArenaLiBao", claimArenaGift},
                {"UserChengZhangJiJin.getUserChengZhangJiJin", getFund},
                {"UserChengZhangJiJin.getChengZhangJiJinAward", claimFund},
                {"UserVip.getRechargeAward", claimRechargeTier},
                {"UserActivity.getRechargeActivityAward", claimRechargeTotal},
                {"UserActivity.getDailyActivityAward", claimDaily},
                {"UserActivity.buyLevelGift", buyLevelPack}},
    .seedVeteran = settleVeteran,
    .afterAction = creditFundOrders,
});

}  // namespace
}  // namespace velmora::server
