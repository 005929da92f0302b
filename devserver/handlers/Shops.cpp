// The shops that the server stocks for each player (mystery, equipment and lucky), and the diamond shop's fixed goods.
// A shelf holds one of the weighted goods of each position of its table. The attributes of a piece or a rune are rolled
// with the shelf, so that the buyer gets what the shelf showed.

#include <fmt/format.h>

#include <cmath>
#include <numeric>
#include <random>

#include "core/Text.h"
#include "game/Feature.h"
#include "player/Equipment.h"
#include "player/Runes.h"

namespace velmora::server {
namespace {

enum class Paid { Diamonds = 1, Gold = 2, Token = 3 };

constexpr int kMostSaleOff = 10;

struct Shelf {
    const char* document;
    const char* table;
    /// The column of `config_vip` with the prices of its paid refreshes; none for the lucky shop.
    const char* refreshPrices;
};

constexpr Shelf kMystery{"mysteryShop", "config_mystery_shop", "mystery_shop_buy_time"};
constexpr Shelf kEquipment{"equipShop", "config_equip_shop", "equip_shop_buy_time"};
constexpr Shelf kLucky{"luckyShop", "config_lucky_shop", nullptr};

Json& shelfOf(const Player& player, const Shelf& shelf) {
    return player.document(shelf.document);
}

/// The chance of a shelf, apart from the server's: stocking a shop changes no other roll of the game. The same player,
/// shop and stocking always get the same goods.
class ShelfDice {
public:
    ShelfDice(const Player& player, const Shelf& shelf, int stocking) {
        std::seed_seq seed{player.uid, int(std::hash<std::string_view>()(shelf.document) % 100'000), stocking};
        engine_.seed(seed);
    }

    /// From `lowest` to `highest`, both possible.
    int between(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(engine_); }
    /// Within [least, most], in steps of a hundredth of the range.
    double within(double least, double most) { return std::lerp(least, most, between(0, kSteps) / double(kSteps)); }
    std::size_t byWeight(const std::vector<int>& weights) {
        int ticket = between(1, std::reduce(weights.begin(), weights.end()));
        std::size_t index = 0;
        while ((ticket -= weights[index]) > 0)
            ++index;
        return index;
    }
    int draw(std::vector<int>& choices) {
        const auto chosen = choices.begin() + between(0, int(choices.size()) - 1);
        const int value = *chosen;
        choices.erase(chosen);
        return value;
    }

private:
    static constexpr int kSteps = 100;
    std::mt19937 engine_;
};

/// Whole numbers stay whole, and shares keep three places.
double rounded(double value) {
    return value >= 1 ? std::round(value) : std::round(value * 1000) / 1000;
}

/// The base attributes of a piece of that kind, as the equipment's record holds them.
std::string pieceAttributes(const Realm& realm, const Json& kind, ShelfDice& dice) {
    Json attributes = Json::array();
    for (const std::string& entry : split(kind.value("attId", ""), ";")) {
        if (entry == "0") continue;
        const int id = toInts(entry).at(0);
        const Json& range = realm.table("config_equip_att").row(id);
        attributes.push_back({{"id", id}, {"v", rounded(dice.within(range.at("min"), range.at("max")))}});
    }
    return jsonText(attributes);
}

Json runeAttribute(const Realm& realm, int id, double value) {
    return {{"a", id}, {"n", realm.table("config_runes_att").row(id).at("name")}, {"v", rounded(value)}};
}

/// Its slot, its main attribute, perhaps a prefix, and as many extra attributes as it has stars beyond three.
void rollRune(const Realm& realm, Json& goods, int stars, ShelfDice& dice) {
    constexpr int kPrefixPercent = 30, kPlainStars = 3;
    std::vector<int> unused;
    for (const Json& row : realm.table("config_runes_att").rows())
        unused.push_back(row.at("id"));
    const auto minor = [&] {
        const int id = dice.draw(unused);
        const Json& range = realm.table("config_runes_prefixAtt").row(id);
        return runeAttribute(realm, id, dice.within(range.at("minVal"), range.at("maxVal")));
    };
    const int main = dice.draw(unused);
    goods.update({{"s", stars}, {"l", 0}, {"p", dice.between(1, kRuneSlots)}, {"e", Json::array()}});
    goods["m"] = runeAttribute(
        realm, main, realm.table("config_runes_mainAtt").row(fmt::format("{}_{}", stars, main)).at("initVal"));
    goods["f"] = dice.between(1, 100) <= kPrefixPercent ? minor() : Json::object();
    for (int extra = kPlainStars; extra < stars; ++extra)
        goods["e"].push_back(minor());
}

Json goodsFrom(const Realm& realm, const Json& row, int index, ShelfDice& dice) {
    Json goods{{"id", row.at("id")},
               {"type", row.at("type")},
               {"changeID", row.at("changeID")},
               {"count", row.at("count")},
               {"price", row.at("price")},
               {"saleOff", row.value("saleOff", 0)},
               {"level", row.value("level", 0)},
               {"have", 1},
               {"index", index},
               {"str", ""}};
    switch (AwardType(row.at("type").get<int>())) {
        case AwardType::Equipment:
            goods.update(
                {{"level", 1},
                 {"baseAtt", pieceAttributes(realm, realm.table("config_equip").row(row.at("changeID")), dice)}});
            break;
        case AwardType::Rune: rollRune(realm, goods, row.value("lv", 1), dice); break;
        default: break;
    }
    return goods;
}

/// One of the weighted goods of each position, in the order of the positions.
Json stock(const Player& player, const Shelf& shelf) {
    ShelfDice dice(player, shelf, addTo(shelfOf(player, shelf)["stockings"], 1));
    std::map<int, std::vector<const Json*>> byPosition;
    for (const Json& row : player.realm.table(shelf.table).rows())
        byPosition[row.at("pos")].push_back(&row);
    Json goods = Json::array();
    for (const auto& [position, rows] : byPosition) {
        std::vector<int> weights;
        for (const Json* row : rows)
            weights.push_back(row->at("weight"));
        goods.push_back(goodsFrom(player.realm, *rows.at(dice.byWeight(weights)), int(goods.size()), dice));
    }
    return goods;
}

int interval(const Realm& realm) {
    return toInt(realm.constant("mysteryShopCD"));
}

bool isDue(const Player& player, const Shelf& shelf) {
    return shelfOf(player, shelf).value("nextRefreshTime", 0) <= player.realm.now();
}

/// Restocks a shelf whose time has come, so that no reply names a time that has passed.
void restockIfDue(const Player& player, const Shelf& shelf) {
    if (!isDue(player, shelf)) return;
    Json& state = shelfOf(player, shelf);
    state["goods"] = stock(player, shelf);
    const int every = interval(player.realm);
    state["nextRefreshTime"] = (player.realm.now() / every + 1) * every;
}

std::string shelfText(const Json& state) {
    return jsonText(
        Json{{"nextRefreshTime", state.value("nextRefreshTime", 0)}, {"items", state.value("goods", Json::array())}});
}

Json shopReply(const Player& player, const Shelf& shelf) {
    restockIfDue(player, shelf);
    const Json& state = shelfOf(player, shelf);
    return {{"shopItems", shelfText(state)}, {"todayRmbRefreshTimes", state.value("todayRmbRefreshTimes", 0)}};
}

int vipLevel(const Player& player) {
    return player.document("vip").value("level", 0);
}

Json refresh(Call& call, const Shelf& shelf) {
    const Player player = call.player();
    Json& state = shelfOf(player, shelf);
    const Json prices = parsed(player.realm.table("config_vip").row(vipLevel(player)).at(shelf.refreshPrices));
    restockIfDue(player, shelf);
    const int done = state.value("todayRmbRefreshTimes", 0);
    require(done < std::ssize(prices), "No refreshes are left today.");
    chargeDiamonds(player, prices.at(done));
    addTo(state["todayRmbRefreshTimes"], 1);
    state["goods"] = stock(player, shelf);
    return shopReply(player, shelf);
}

/// Takes the price: "1_100" in diamonds, "2_5000" in gold, "3_20_89" in items 89. A sale takes tenths of the amount.
void charge(const Player& player, const Json& goods) {
    const std::vector<int> price = toInts(goods.at("price").get<std::string>(), "_");
    const int saleOff = std::clamp(goods.value("saleOff", 0), 0, kMostSaleOff);
    const int amount = saleOff ? price.at(1) * saleOff / kMostSaleOff : price.at(1);
    switch (Paid(price.at(0))) {
        case Paid::Diamonds: return chargeDiamonds(player, amount);
        case Paid::Token: return chargeItem(player, price.at(2), amount);
        default: return chargeGold(player, amount);
    }
}

/// Gives the goods as `grant` does, but a piece keeps the base attributes and a rune all the attributes that the shelf
/// showed.
Json give(const Player& player, const Json& goods) {
    const auto type = AwardType(goods.at("type").get<int>());
    const int kind = goods.at("changeID"), count = goods.at("count");
    if (type != AwardType::Equipment && type != AwardType::Rune)
        return grant(player, {{.type = type, .id = kind, .count = count, .level = goods.value("level", 0)}});

    Json records = Json::array();
    for (int copy = 0; copy < count; ++copy) {
        if (type == AwardType::Equipment) {
            Json& piece = addPiece(player, kind);
            piece["baseAtt"] = goods.at("baseAtt");
            records.push_back({{"type", type}, {"data", piece}});
        } else {
            const int stars = goods.at("s");
            Json& rune = addRune(
                player, {.kind = kind, .stars = stars, .slot = goods.at("p"), .extras = int(goods.at("e").size())});
            for (const char* member : {"m", "f", "e"})
                rune[member] = goods.at(member);
            records.push_back({{"type", type}, {"data", rune}});
        }
    }
    const Award shown{.type = type,
                      .id = kind,
                      .count = count,
                      .star = goods.value("s", 0),
                      .level = type == AwardType::Rune ? int(goods.at("e").size()) : 0};
    return {{"awards", records}, {"del", Json::array({shown})}};
}

Json buy(Call& call, const Shelf& shelf) {
    const Player player = call.player();
    require(shelf.refreshPrices == nullptr || !isDue(player, shelf), "The shop has new goods. Have a look!");
    Json& goods = shelfOf(player, shelf).at("goods");
    const int index = call.integer("index");
    require(index >= 0 && index < std::ssize(goods), "That is not for sale.");
    Json& chosen = goods.at(std::size_t(index));
    require(chosen.at("have") == 1, "That is sold out.");
    charge(player, chosen);
    chosen["have"] = 0;
    return give(player, chosen);
}

Json getMysteryShop(Call& call) {
    return shopReply(call.player(), kMystery);
}

Json refreshMysteryShop(Call& call) {
    return refresh(call, kMystery);
}

Json buyFromMysteryShop(Call& call) {
    Json reply = buy(call, kMystery);
    reply["userMysteryShop"] = {{"shopItems", shelfText(shelfOf(call.player(), kMystery))}};
    return reply;
}

Json getEquipmentShop(Call& call) {
    return shopReply(call.player(), kEquipment);
}

Json refreshEquipmentShop(Call& call) {
    return refresh(call, kEquipment);
}

Json buyFromEquipmentShop(Call& call) {
    Json reply = buy(call, kEquipment);
    const Json& state = shelfOf(call.player(), kEquipment);
    reply["userEquipShop"] = {{"shopItems", shelfText(state)}, {"refreshTime", state.at("nextRefreshTime")}};
    return reply;
}

bool isLuckyShopOpen(const Player& player) {
    return shelfOf(player, kLucky).value("closeTime", 0) > player.realm.now();
}

Json luckyShopText(const Player& player) {
    Json& state = shelfOf(player, kLucky);
    return {{"closeTime", state.value("closeTime", 0)}, {"shopItems", shelfText(state)}};
}

/// An empty text for the goods while the shop is shut.
Json getLuckyShop(Call& call) {
    const Player player = call.player();
    Json reply = luckyShopText(player);
    if (!isLuckyShopOpen(player)) reply["shopItems"] = "";
    return reply;
}

Json buyFromLuckyShop(Call& call) {
    require(isLuckyShopOpen(call.player()), "The lucky shop has closed.");
    Json reply = buy(call, kLucky);
    reply["UserLuckyShop"] = {{"shopItems", shelfText(shelfOf(call.player(), kLucky))}};
    return reply;
}

/// By the row's id, and as often as the player likes.
Json buyFromDiamondShop(Call& call) {
    const Player player = call.player();
    const Json& row = player.realm.table("config_diamond_shop").row(call.integer("index"));
    charge(player, row);
    return grant(player, {{.type = AwardType(row.at("type").get<int>()),
                           .id = row.at("changeID"),
                           .count = row.at("count"),
                           .level = row.at("type") == int(AwardType::Gem) ? 1 : 0}});
}

void openLuckyShop(const Player& player) {
    Json& state = shelfOf(player, kLucky);
    state["goods"] = stock(player, kLucky);
    state["closeTime"] = player.realm.now() + toInt(player.realm.constant("luckyShopSeconds"));
    state["opened"] = true;
}

void beginDay(const Player& player) {
    for (const Shelf* shelf : {&kMystery, &kEquipment})
        shelfOf(player, *shelf)["todayRmbRefreshTimes"] = 0;
}

/// The lucky shop opens once, when the player first reaches its level, and the side channel says so.
void openLuckyShopOnReachingItsLevel(Call& call) {
    const Player player = call.player();
    if (shelfOf(player, kLucky).value("opened", false)) return;
    if (player.level() < toInt(player.realm.constant("luckyShopLevel"))) return;
    openLuckyShop(player);
    call.sys["luckyShopOpen"] = 1;
    call.sys["luckShopData"] = luckyShopText(player);
}

const Registration registration({
    .name = "shops",
    .actions = {{"UserMysteryShop.getUserMysteryShopNew", getMysteryShop},
                {"UserMysteryShop.refreshShop", refreshMysteryShop},
                {"UserMysteryShop.buyOneItem", buyFromMysteryShop},
                {"UserEquipShop.getUserEquipShop", getEquipmentShop},
                {"UserEquipShop.refreshShop", refreshEquipmentShop},
                {"UserEquipShop.buyOneItem", buyFromEquipmentShop},
                {"UserLuckyShop.getUserLuckyShop", getLuckyShop},
                {"UserLuckyShop.buyOneItem", buyFromLuckyShop},
                {"UserLuckyShop.buyDiamondShopItem", buyFromDiamondShop}},
    .seedVeteran = openLuckyShop,
    .beginDay = beginDay,
    .afterAction = openLuckyShopOnReachingItsLevel,
});

}  // namespace
}  // namespace velmora::server
