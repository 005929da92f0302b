#pragma once

#include "platform/base/Callback.h"
#include "shop/ShopVO.h"

namespace velmora {

/// The three shops that the server stocks for each player, and the diamond shop's purchase. Times are the server's.
/// Requests call back on success only. Every update refills the lists in place, so that a screen that holds one
/// sees the new goods.
class MysteryShopModel {
public:
    /// Given the reply's data, whose "del" lists what was bought.
    using Bought = CallbackOf<const JsonData&>;

    static MysteryShopModel& instance();

    ShopList shopItems;
    int nextRefreshTime = 0;
    int todayRefreshTimes = 0;
    void GetUserMysteryShop(Callback callback = {});
    void RefreshShop(Callback callback = {});
    void BuyOneItem(int index, Bought callback = {});

    ShopList equips;
    int nextRefreshEquipsTime = 0;
    int todayEquipRefreshTimes = 0;
    void GetUserEquipShop(Callback callback = {});
    void RefreshEquipShop(Callback callback = {});
    void BuyOneEquip(int index, Bought callback = {});

    ShopList luckyItems;
    int closeTime = 0;
    /// `onFailed` runs once the player has been told that the server refused, that the login is lost or that the goods
    /// do not read.
    void GetLuckyShop(Callback callback = {}, Callback onFailed = {});
    void BuyOneLuckyItem(int index, Bought callback = {});
    /// The side channel has opened the lucky shop with this array of goods.
    void stockLuckyShop(const JsonData& goods, int closesAt);

    /// `index` is a `config_diamond_shop` row.
    void buyDiamondShopItem(int index, Bought callback = {});
};

}  // namespace velmora
