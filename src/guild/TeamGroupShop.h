#pragma once

#include <memory>

#include "screen/View.h"
#include "screen/list/UIListRender.h"
#include "shop/ShopVO.h"

namespace velmora {

class TeamGroupShopRender;

/// The guild shop's page: the member's offers for guild coins, the detail panel of the one chosen, and a fresh set
/// of offers once their time has come.
class TeamGroupShop : public View {
public:
    /// Each time the page is chosen.
    void Init();
    /// Shows the member's offers again, and starts waiting for the next set.
    void UpdateShopItems();
    void selectOneRender(TeamGroupShopRender& cell);
    /// Offered to the template; leaves the hero or strengthening screen that the shop was opened over.
    void OnClickReturn();
    /// Each frame, whichever page is shown, until the offers' time has come; the guild screen calls it.
    void countDown();

protected:
    void onDestroy() override;

private:
    void closeDetail();
    void buy();

    std::shared_ptr<ShopVO> curr_selected;
    bool return_show_before = false;
    bool shownOnce_ = false;
    double _interval = 0;
    bool _start = false;
    int _cd = 0;
    /// The refresh time last fetched for, so that a time the server has not moved on is not fetched for again.
    int fetchedFor_ = -1;
};

/// One offer of the guild shop: its goods, price, and the mark of one that has been bought.
class TeamGroupShopRender : public ListCell<std::shared_ptr<ShopVO>> {
public:
    void init() override;
    void initSelectCallBack() override;

protected:
    void installData(const std::shared_ptr<ShopVO>& offer, bool onlyRefreshData) override;
};

}  // namespace velmora
