#pragma once

#include <optional>

#include "common/items/ItemVO.h"
#include "foundation/config/rows/EventRows.h"
#include "foundation/time/GameTimer.h"
#include "platform/base/Ref.h"
#include "screen/View.h"

namespace velmora {

/// The first-purchase award: what any first purchase earns, collected once. Over the town.
class FirstRechargeView : public View {
public:
    /// Does nothing while it is open.
    static void ShowView();
    static void HideView();
    /// Closes it for the recharge screen, without what waits for it to close.
    static void TurnToRecharge();
    static bool isShowing();

    /// Runs once, when the panel next closes.
    static Callback& closeCallBack();

private:
    void init();
    void claim();

    std::shared_ptr<const config_activity> _cfg;
    std::vector<ItemVO> data;

    static inline Ref<FirstRechargeView> _this;
};

/// The three limited packs, for sale during the first days of an account: each is bought once for money, and then
/// its award is collected. Over the town.
class FirstAwardView : public View {
public:
    /// Does nothing while it is open. `closeCallBack` runs when it closes.
    static void ShowView(Callback closeCallBack = {});
    static void HideView();
    static bool isShowing();

    /// Collects the award of a bought pack: 0, 1 or 2.
    void GetFirstRechargeAward(int type);

    /// Seconds left of the sale, as the last tick counted them.
    double dt = 0;

    /// One of the three packs, with what tells it from the others.
    struct Pack;

protected:
    void onUpdate() override;
    void onDestroy() override;

private:
    void init();
    void choose(int pack);
    void showButton(int pack);
    void onButton(int pack);
    void PaySuccessCallBack();
    /// The pack whose toggle is on, if any.
    std::optional<int> chosen() const;
    /// Its state: 0 for sale, 1 bought, 2 collected.
    static int stateOf(int pack);
    double saleEnd() const;

    Callback _closeCallBack;
    GameTimer _gtime{1};
    std::shared_ptr<const config_activity> _cfg;
    std::vector<ItemVO> data;
    int _xianShiLiBaoTime = 0;
    std::string UI_remain_time;

    static inline Ref<FirstAwardView> _this;
};

}  // namespace velmora
