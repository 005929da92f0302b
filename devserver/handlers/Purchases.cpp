// The store's orders and what they credit, the VIP levels and their awards, the first-purchase award and the gift
// counts.

#include "handlers/Purchases.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "core/Text.h"
#include "game/Feature.h"

namespace velmora::server {
namespace {

/// The codes of an order check, beside success.
constexpr int kNotYetPaid = 12, kRefusedByStore = 13;

/// What an order can be. A test sets "pending" to hold the store's payment back, or "refused" for a store that said
/// no; an order left "ordered" is paid once the store's payment has come through, after `waits` checks.
namespace status {
const std::string kOrdered = "ordered", kPending = "pending", kRefused = "refused", kCredited = "credited";
}
constexpr int kChecksBeforeThePaymentShows = 1;

/// The rows of "config_activity" that hold the first-purchase award and the limited packs' awards.
constexpr int kFirstPurchaseAward = 20;
/// The limited packs by their claim type: the counter of their state, and their award's row.
constexpr std::pair<const char*, int> kLimitedPacks[] = {
    {"xianShiLiBao", 1}, {"xianShiLiBao1", 21}, {"xianShiLiBao2", 22}};

/// The whole text as a number; NaN for one that is not, such as the price of no product.
double numberIn(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() ? value : std::nan("");
}

Json& orders(const Player& player) {
    return player.document("orders");
}

/// "recharge_4.99_1700000000_10001", with "_" and a pack's id for a monthly pack.
struct OrderId {
    std::string key;
    /// What the client says the order costs. It only picks a product, and must be that product's price.
    double price = 0;
    int uid = 0;
    /// A monthly pack's id; 0 for every other order.
    int pack = 0;
};

OrderId parse(const std::string& orderId) {
    const auto parts = split(orderId, "_");
    require(parts.size() == 4 || parts.size() == 5, "That order is not ours.", code::kFault);
    return {.key = parts[0],
            .price = numberIn(parts[1]),
            .uid = toInt(parts[3]),
            .pack = parts.size() == 5 ? toInt(parts[4]) : 0};
}

/// What an order buys. Its row or constant alone says what it costs and what it credits.
struct Product {
    double price = 0;
    /// Of a diamond tier.
    const Json* tier = nullptr;
    /// Of a monthly pack.
    const Json* pack = nullptr;
};

/// The diamond tier of that price, first in table order.
const Json* tierOf(const Player& player, double price) {
    for (const Json& tier : player.realm.table("config_recharge").rows())
        if (std::abs(tier.at("money").get<double>() - price) < 0.005) return &tier;
    return nullptr;
}

/// The game constant that prices a key sold for one price, whose first number is the price.
const char* priceConstantOf(const std::string& key) {
    if (key == "yueka") return "yuekaPrice";
    if (key == "foreverYueKa") return "foreverYueKaPrice";
    if (key == "chengzhangjijin") return "chengZhangJiJinPrice";
    if (key == "xianshilibao") return "xianShiLiBao";
    if (key == "xianshi(libao)1") return "xianShiLiBao1";
    if (key == "xianshi(libao)2") return "xianShiLiBao2";
    return nullptr;
}

/// Refuses, as the store would, an order that names no product of ours, or not at its price.
Product productOf(const Player& player, const OrderId& order) {
    Product product;
    if (order.key == "recharge" || order.key == "yiyuanchongzhi") {
        product.tier = tierOf(player, order.price);
        if (product.tier) product.price = product.tier->at("money");
    } else if (order.key == "meiyuelibao") {
        product.pack = player.realm.table("config_rechargeGift").find(order.pack);
        if (product.pack) product.price = product.pack->at("money");
    } else if (const char* constant = priceConstantOf(order.key)) {
        product.price = numberIn(split(player.realm.constant(constant), ",").at(0));
    }
    const bool isSold = product.price > 0 && (order.pack == 0 || product.pack);
    require(isSold && std::abs(product.price - order.price) < 0.005, "That order is not for anything we sell.",
            kRefusedByStore);
    return product;
}

/// An order of the player's as the save keeps it, from its first mention on, and what it buys.
struct Order {
    Json& record;
    std::string key;
    Product product;
};

Order orderOf(Call& call, const std::string& orderId) {
    const Player player = call.player();
    const OrderId id = parse(orderId);
    require(id.uid == player.uid, "That order is not yours.", code::kFault);
    const Product product = productOf(player, id);
    Json& record = orders(player)[orderId];
    if (record.is_null())
        record = {{"status", status::kOrdered},
                  {"waits", kChecksBeforeThePaymentShows},
                  {"key", id.key},
                  {"price", product.price},
                  {"pack", id.pack}};
    return {record, id.key, product};
}

Json buildOrder(Call& call) {
    orderOf(call, call.text("orderId"));
    return {};
}

}  // namespace

double rechargeTotal(const Player& player) {
    const Json total = player.document("vip").value("recharge_num", Json());
    return total.is_number() ? total.get<double>() : 0;
}

namespace {

Json& vipOf(const Player& player) {
    Json& vip = player.document("vip");
    const Json initial{{"level", 0}, {"recharge_num", 0}, {"buyList", ""}, {"levelAward", ""}};
    for (const auto& [key, value] : initial.items())
        if (!vip.contains(key)) vip[key] = value;
    // An order priced past every number once left a null total here.
    if (!vip.at("recharge_num").is_number()) vip["recharge_num"] = 0;
    return vip;
}

Json getUserVip(Call& call) {
    Json vip{{"userRechargeAwards", ""}};
    vip.update(vipOf(call.player()));
    return vip;
}

/// A column that holds a JSON list, as text or as it is.
Json listIn(const Json& column) {
    return column.is_string() ? (column == "" ? Json::array() : parsed(column)) : column;
}

std::vector<Award> awardsIn(const Json& column) {
    return listIn(column).get<std::vector<Award>>();
}

/// Whether a list such as "1,12" holds that whole number.
bool lists(const std::string& list, int number) {
    for (const std::string& entry : split(list, ","))
        if (!entry.empty() && toInt(entry) == number) return true;
    return false;
}

void addToList(Json& list, int number) {
    const std::string now = list;
    list = now.empty() ? std::to_string(number) : now + "," + std::to_string(number);
}

constexpr int kMonthCardDays = 30;
/// What the monthly card gives at once, as its description says.
constexpr int kMonthCardDiamonds = 300;
/// And then each day.
constexpr int kMonthCardDaily = 100;

/// Which limited pack a key sells, by the member of the counters that holds its state.
const char* limitedPackOf(const std::string& key) {
    if (key == "xianshilibao") return "xianShiLiBao";
    if (key == "xianshi(libao)1") return "xianShiLiBao1";
    if (key == "xianshi(libao)2") return "xianShiLiBao2";
    return nullptr;
}

/// The monthly packs' counts of the current day, week or month, by pack id.
Json& giftCounts(const Player& player) {
    return player.document("giftBuyData");
}

/// The day, week or month in which a pack's count holds; the same number all through it.
int periodOf(const Player& player, int limitType) {
    const int today = player.realm.today();
    constexpr int kMonthly = 1, kWeekly = 2, kDaily = 3;
    if (limitType == kDaily) return today;
    // The first of January 1970 was a Thursday: weeks begin on Mondays.
    if (limitType == kWeekly) return (today + 3) / 7;
    if (limitType == kMonthly) {
        const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{today}}};
        return int(date.year()) * 12 + int(unsigned(date.month()));
    }
    return 0;
}

/// How often the pack has been bought within its limit.
int boughtOf(const Player& player, const Json& pack) {
    const Json& entry = giftCounts(player)[std::to_string(pack.at("id").get<int>())];
    if (entry.is_null() || entry.at("period") != periodOf(player, pack.at("limitType"))) return 0;
    return entry.at("got");
}

Json creditMonthlyPack(const Player& player, int packId) {
    const Json& pack = player.realm.table("config_rechargeGift").row(packId);
    const int got = boughtOf(player, pack) + 1;
    giftCounts(player)[std::to_string(packId)] = {{"got", got}, {"period", periodOf(player, pack.at("limitType"))}};
    return grant(player, awardsIn(pack.at("awards")));
}

void creditMonthCard(const Player& player) {
    Json& profile = player.profile();
    const int now = player.realm.now();
    const int end = profile.value("vipEndTime", 0);
    profile["vipEndTime"] = std::max(end, now) + kMonthCardDays * kSecondsPerDay;
    addTo(profile["yuekaleiji"], 1);
    profile["yuekaPaidDay"] = player.realm.today();
    grant(player, {{.id = item::kDiamonds, .count = kMonthCardDiamonds}});
}

}  // namespace

void payMonthCardDay(const Player& player) {
    Json& profile = player.profile();
    if (player.realm.now() >= profile.value("vipEndTime", 0)) return;
    if (profile.value("yuekaPaidDay", 0) >= player.realm.today()) return;
    profile["yuekaPaidDay"] = player.realm.today();
    grant(player, {{.id = item::kDiamonds, .count = kMonthCardDaily}});
}

namespace {

Json credit(Call& call, const Order& order) {
    const Player player = call.player();
    Json& vip = vipOf(player);
    const Product& product = order.product;
    Json data = Json::object();
    if (const Json* tier = product.tier) {
        const int id = tier->at("id");
        const bool again = lists(vip.at("buyList"), id);
        grant(player,
              {{.id = item::kDiamonds,
                .count = tier->at("rmb").get<int>() + tier->at(again ? "second_rmb" : "first_rmb").get<int>()}});
        if (!again) addToList(vip["buyList"], id);
        if (order.key == "yiyuanchongzhi") player.document("times")["yiyuanBought"] = 1;
    } else if (const char* pack = limitedPackOf(order.key)) {
        // Bought: its award waits to be collected.
        player.document("times")[pack] = 1;
    } else if (product.pack) {
        data = creditMonthlyPack(player, product.pack->at("id"));
    } else if (order.key == "yueka") {
        creditMonthCard(player);
    } else {
        if (order.key == "foreverYueKa") player.profile()["foreverYueKa"] = 1;
        const double diamondsPerDollar = numberIn(player.realm.constant("rmb2xb"));
        grant(player, {{.id = item::kDiamonds, .count = int(std::lround(product.price * diamondsPerDollar))}});
    }
    // The ladder counts money, not diamonds.
    const double total = std::round((rechargeTotal(player) + product.price) * 100) / 100;
    vip["recharge_num"] = total;
    int level = 0;
    for (const Json& row : player.realm.table("config_vip").rows())
        if (total >= row.at("need_exp").get<double>()) level = std::max(level, int(row.at("id")));
    vip["level"] = level;
    call.sys["vip"] = vip;
    return data;
}

Json checkOrder(Call& call) {
    const Order order = orderOf(call, call.text("orderId"));
    Json& record = order.record;
    require(!call.text("ext_data").empty(), "That payment has no receipt.", code::kFault);
    const std::string now = record.at("status");
    if (now == status::kRefused) {
        call.code = kRefusedByStore;
        call.message = "The store refused this payment.";
    } else if (now == status::kCredited) {
        call.message = "This purchase was credited already.";
        call.sys["vip"] = vipOf(call.player());
    } else if (now == status::kPending || record.at("waits").get<int>() > 0) {
        if (now != status::kPending) record["waits"] = record.at("waits").get<int>() - 1;
        call.code = kNotYetPaid;
        call.message = "The store has not confirmed the payment yet.";
    } else {
        record["status"] = status::kCredited;
        // What the books count is what was credited.
        record["price"] = order.product.price;
        call.message = "Thank you! Your purchase is credited.";
        return credit(call, order);
    }
    return {};
}

/// Once anything has been bought, the first-purchase award; once only.
Json getFirstPurchaseAward(Call& call) {
    const Player player = call.player();
    Json& times = player.document("times");
    require(rechargeTotal(player) > 0, "Make your first purchase to earn this award.");
    require(times.value("firstRechargeAward", 0) == 0, "You have collected this award already.");
    times["firstRechargeAward"] = 1;
    return grant(player, awardsIn(player.realm.table("config_activity").row(kFirstPurchaseAward).at("data")));
}

/// The award of a limited pack that has been bought: `type` 0, 1 or 2 for packs I, II and III.
Json getLimitedPackAward(Call& call) {
    const Player player = call.player();
    const int type = call.integer("type");
    require(type >= 0 && type < int(std::size(kLimitedPacks)), "There is no such pack.", code::kFault);
    const auto& [state, row] = kLimitedPacks[type];
    Json& times = player.document("times");
    require(times.value(state, 0) != 0, "Buy the pack first.");
    require(times.value(state, 0) == 1, "You have collected this pack already.");
    times[state] = 2;
    return grant(player, awardsIn(player.realm.table("config_activity").row(row).at("data")));
}

Json getGiftCounts(Call& call) {
    const Player player = call.player();
    Json counts = Json::object();
    for (const Json& pack : player.realm.table("config_rechargeGift").rows())
        if (const int got = boughtOf(player, pack); got > 0)
            counts[std::to_string(pack.at("id").get<int>())] = {{"got", got}};
    return {{"giftBuyData", counts}};
}

/// The award of a VIP level that the player has reached; once.
Json getVipLevelAward(Call& call) {
    const Player player = call.player();
    const int level = call.integer("level");
    Json& vip = vipOf(player);
    const Json* row = player.realm.table("config_vip").find(level);
    require(row != nullptr, "There is no such VIP level.", code::kFault);
    require(vip.at("level").get<int>() >= level, "Reach this VIP level first.");
    require(!lists(vip.at("levelAward"), level), "You have collected this award already.");
    addToList(vip["levelAward"], level);
    call.sys["vip"] = vip;
    return grant(player, awardsIn(row->at("reach_award")));
}

const Registration registration({
    .name = "purchases",
    .actions = {{"UserVip.getUserVip", getUserVip},
                {"Borvanesy.buildOrder", buildOrder},
                {"Borvanesy.checkOrder", checkOrder},
                {"UserRechargeAward.getRealFirstRecharegeAward", getFirstPurchaseAward},
                {"UserRechargeAward.getFirstRechargeAward", getLimitedPackAward},
                {"UserSevenDayAward.getUserGiftData", getGiftCounts},
                {"UserVip.getVipLevelAward", getVipLevelAward}},
});

}  // namespace
}  // namespace velmora::server
