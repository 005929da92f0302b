#pragma once

#include "foundation/config/rows/EconomyRows.h"
#include "player/UserModel.h"
#include "screen/View.h"
#include "screen/list/UIListRender.h"

namespace velmora {

/// One diamond tier of the recharge screen. A tap buys it.
class LotteryConverMoneyRender : public ListCell<int> {
public:
    void init() override { initSelectCallBack(); }
    void Buy();
    void BuyOne();

    std::shared_ptr<const config_recharge> cfg;

protected:
    /// Filled every time, so that a bonus or the one-time offer never stays as it was before a purchase.
    void installData(const int& tierId, bool onlyRefreshData) override;
};

/// The recharge screen's sale: the month card and the diamond tiers, refreshed after every credited purchase.
class LotteryConvertMoney : public View {
public:
    void Init();
    void RechargeRefresh();

    /// The month card's end as the last refresh saw it; -1 before the first.
    int vipEndTime = -1;

protected:
    void onDestroy() override;

private:
    void buyTier(LotteryConverMoneyRender& cell);
};

/// The recharge screen: its title, the player's diamonds and the way back, over the sale.
class LotteryVL : public View {
public:
    void init();
    /// The page it was opened at changes nothing here.
    void installData(std::shared_ptr<UserVO> user, int selectPage);
    void installUser(std::shared_ptr<UserVO> user);
    /// Puts the sale on the screen, once.
    void installList();
    void change(UserChangeType type);
    void OnClickReturn();

    int _selectPage = 0;
    std::shared_ptr<UserVO> _user;

protected:
    void onDestroy() override;
};

/// Whether `id` is one of the whole numbers in a list such as "1,12".
bool listsNumber(std::string_view list, int id);

}  // namespace velmora
