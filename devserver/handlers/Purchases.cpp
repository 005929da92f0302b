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

double toDouble(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    require(!text.empty() && end == text.c_str() + text.size(), "That order is not ours.", code::kFault);
    return value;
}

Json& orders(const Player& player) {
    return player.document("orders");
}

/// "recharge_4.99_1700000000_10001", with "_" and a pack's id for a monthly pack.
struct OrderId {
    std::string key;
    double price = 0;
    int uid = 0;
};

OrderId parse(const std::string& orderId) {
    const auto parts = split(orderId, "_");
    require(parts.size() == 4 || parts.size() == 5, "That order is not ours.", code::kFault);
    return {.key = parts[0], .price = toDouble(parts[1]), .uid = toInt(parts[3])};
}

Json& orderOf(Call& call, const std::string& orderId) {
    const Player player = call.player();
    const OrderId id = parse(orderId);
    require(id.uid == player.uid, "That order is not yours.", code::kFault);
    Json& order = orders(player)[orderId];
    if (order.is_null())
        order = {{"status", status::kOrdered},
                 {"waits", kChecksBeforeThePaymentShows},
                 {"key", id.key},
                 {"price", id.price}};
    return order;
}

Json buildOrder(Call& call) {
    orderOf(call, call.text("orderId"));
    return {};
}

Json& vipOf(const Player& player) {
    Json& vip = player.document("vip");
    const Json initial{{"level", 0}, {"recharge_num", 0}, {"buyList", ""}};
    for (const auto& [key, value] : initial.items())
        if (!vip.contains(key)) vip[key] = value;
    return vip;
}

/// The diamond tier of that price, first in table order.
const Json* tierOf(const Player& player, double price) {
    for (const Json& tier : player.realm.table("config_recharge").rows())
        if (std::abs(tier.at("money").get<double>() - price) < 0.005) return &tier;
    return nullptr;
}

bool hasBought(const Json& vip, int tierId) {
    for (const std::string& bought : split(vip.at("buyList").get<std::string>(), ","))
        if (!bought.empty() && toInt(bought) == tierId) return true;
    return false;
}

void credit(Call& call, const Json& order) {
    const Player player = call.player();
    Json& vip = vipOf(player);
    int diamonds = 0;
    const std::string key = order.at("key");
    if (const Json* tier =
            (key == "recharge" || key == "yiyuanchongzhi") ? tierOf(player, order.at("price")) : nullptr) {
        const int id = tier->at("id");
        diamonds = tier->at("rmb").get<int>() + tier->at(hasBought(vip, id) ? "second_rmb" : "first_rmb").get<int>();
        if (!hasBought(vip, id)) {
            std::string list = vip.at("buyList");
            vip["buyList"] = list.empty() ? std::to_string(id) : list + "," + std::to_string(id);
        }
        if (key == "yiyuanchongzhi") player.document("times")["yiyuanBought"] = 1;
    } else {
        diamonds = int(std::lround(order.at("price").get<double>() * toDouble(player.realm.constant("rmb2xb"))));
    }
    grant(player, {{.id = item::kDiamonds, .count = diamonds}});
    vip["recharge_num"] = vip.at("recharge_num").get<int>() + diamonds;
    int level = 0;
    for (const Json& row : player.realm.table("config_vip").rows())
        if (vip.at("recharge_num").get<int>() >= row.at("need_exp").get<int>())
            level = std::max(level, int(row.at("id")));
    vip["level"] = level;
    call.sys["vip"] = vip;
}

Json checkOrder(Call& call) {
    Json& order = orderOf(call, call.text("orderId"));
    require(!call.text("ext_data").empty(), "That payment has no receipt.", code::kFault);
    const std::string now = order.at("status");
    if (now == status::kRefused) {
        call.code = kRefusedByStore;
        call.message = "The store refused this payment.";
    } else if (now == status::kCredited) {
        call.message = "This purchase was credited already.";
        call.sys["vip"] = vipOf(call.player());
    } else if (now == status::kPending || order.at("waits").get<int>() > 0) {
        if (now != status::kPending) order["waits"] = order.at("waits").get<int>() - 1;
        call.code = kNotYetPaid;
        call.message = "The store has not confirmed the payment yet.";
    } else {
        credit(call, order);
        order["status"] = status::kCredited;
        call.message = "Thank you! Your purchase is credited.";
    }
    return {};
}

const Registration registration({
    .name = "purchases",
    .actions = {{"Borvanesy.buildOrder", buildOrder}, {"Borvanesy.checkOrder", checkOrder}},
});

}  // namespace
}  // namespace velmora::server
