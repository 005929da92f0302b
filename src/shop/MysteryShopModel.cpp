/*
 * Keeps the stock of the mystery, equipment and lucky shops and sends the requests that fetch,
 * refresh and buy. Most requests go through two helpers, fetch and buy, which take a small
 * function that copies the reply into the model. The lucky shop's fetch stands apart, because its
 * caller must also hear of a failure. Callbacks run after the model is updated, so a screen can
 * draw from it at once.
 */
#include "shop/MysteryShopModel.h"

#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "platform/base/Log.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

using Stocker = void (*)(MysteryShopModel& model, const JsonData& data);

/// The "items" and "nextRefreshTime" that a shop's record holds as JSON text.
JsonData shelfOf(const JsonData& shop) {
    return JsonMapper::ToObject(shop["shopItems"].toText());
}

// Takes the goods and the restock time only. A purchase uses this alone, so it leaves the day's
// refresh count as it was.
void stockMysteryShelf(MysteryShopModel& model, const JsonData& shop) {
    const JsonData shelf = shelfOf(shop);
    model.shopItems = ShopVO::listOf(shelf["items"]);
    model.nextRefreshTime = shelf["nextRefreshTime"].toInt();
}

void stockMysteryShop(MysteryShopModel& model, const JsonData& shop) {
    stockMysteryShelf(model, shop);
    model.todayRefreshTimes = shop["todayRmbRefreshTimes"].toInt();
}

void stockEquipShop(MysteryShopModel& model, const JsonData& shop) {
    const JsonData shelf = shelfOf(shop);
    model.equips = ShopVO::listOf(shelf["items"]);
    model.nextRefreshEquipsTime = shelf["nextRefreshTime"].toInt();
    model.todayEquipRefreshTimes = shop["todayRmbRefreshTimes"].toInt();
}

void fetch(ActionConfig::Action action, Stocker stock, Callback callback) {
    post(action, {}, [stock, callback](const Response& reply) {
        stock(MysteryShopModel::instance(), reply.data);
        callback();
    });
}

// The awards reach the player's own record first, then the shelf is refilled, and the callback
// comes last. It therefore sees the new balance and the new goods together. A null `restock`
// leaves the shelves alone.
void buy(ActionConfig::Action action, int index, Stocker restock, MysteryShopModel::Bought callback) {
    post(action, {{"index", index}}, [restock, callback](const Response& reply) {
        UserModel::instance().doWithAward(reply.data);
        if (restock) restock(MysteryShopModel::instance(), reply.data);
        callback(reply.data);
    });
}

}  // namespace

MysteryShopModel& MysteryShopModel::instance() {
    return perPlayer<MysteryShopModel>();
}

void MysteryShopModel::GetUserMysteryShop(Callback callback) {
    fetch(ActionConfig::USERMYSTERYSHOP_GETUSERMYSTERYSHOP, stockMysteryShop, callback);
}

void MysteryShopModel::RefreshShop(Callback callback) {
    fetch(ActionConfig::USERMYSTERYSHOP_RRFRESHSHOP, stockMysteryShop, callback);
}

void MysteryShopModel::BuyOneItem(int index, Bought callback) {
    // A purchase's reply holds the shop under a key of its own, while a fetch's reply is the shop
    // record itself.
    const auto restock = [](MysteryShopModel& model, const JsonData& data) {
        stockMysteryShelf(model, data["userMysteryShop"]);
    };
    buy(ActionConfig::USERMYSTERYSHOP_BUYONEITEM, index, restock, callback);
}

void MysteryShopModel::GetUserEquipShop(Callback callback) {
    fetch(ActionConfig::USEREQUIPSHOP_GETUSEREQUIPSHOP, stockEquipShop, callback);
}

void MysteryShopModel::RefreshEquipShop(Callback callback) {
    fetch(ActionConfig::USEREQUIPSHOP_REFRESHSHOP, stockEquipShop, callback);
}

void MysteryShopModel::BuyOneEquip(int index, Bought callback) {
    const auto restock = [](MysteryShopModel& model, const JsonData& data) {
        const JsonData shop = data["userEquipShop"];
        model.equips = ShopVO::listOf(shelfOf(shop)["items"]);
        model.nextRefreshEquipsTime = shop["refreshTime"].toInt();
    };
    buy(ActionConfig::USEREQUIPSHOP_BUYONEITEM, index, restock, callback);
}

void MysteryShopModel::GetLuckyShop(Callback callback, Callback onFailed) {
    const PostOptions options{.onFailed = [onFailed](const Response&) { onFailed(); }};
    post(ActionConfig::USERLUCKYSHOP_GETUSERLUCKYSHOP, {}, options, [this, callback](const Response& reply) {
        // Goods that do not read throw before anything is kept, and so fail like a refusal: the screen the shop was
        // opened from comes back.
        const JsonData shelf = shelfOf(reply.data);
        // The goods stay as they were while the shop is shut.
        ShopList goods = shelf.isAbsent() ? luckyItems : ShopVO::listOf(shelf["items"]);
        const int closesAt = reply.data["closeTime"].toInt();
        closeTime = closesAt;
        // The list object stays the same, so a pointer to `luckyItems` remains good, but its
        // entries may be new objects. Look goods up again by index after a fetch.
        luckyItems = std::move(goods);
        callback();
    });
}

void MysteryShopModel::BuyOneLuckyItem(int index, Bought callback) {
    const auto restock = [](MysteryShopModel& model, const JsonData& data) {
        model.luckyItems = ShopVO::listOf(shelfOf(data["UserLuckyShop"])["items"]);
    };
    buy(ActionConfig::USERLUCKYSHOP_BUYONEITEM, index, restock, callback);
}

void MysteryShopModel::stockLuckyShop(const JsonData& goods, int closesAt) {
    closeTime = closesAt;
    luckyItems = ShopVO::listOf(goods);
}

void MysteryShopModel::buyDiamondShopItem(int index, Bought callback) {
    // These goods come from a config table and not from a shelf in the model, so there is nothing
    // to refill.
    buy(ActionConfig::USERLUCKYSHOP_BUYDIAMONDSHOPITEM, index, nullptr, callback);
}

}  // namespace velmora
