#pragma once

#include "foundation/config/rows/EconomyRows.h"
#include "foundation/json/JsonData.h"
#include "platform/base/Ref.h"
#include "screen/View.h"
#include "screen/list/UIListRender.h"

namespace velmora {

class MonthlyGiftView;

/// Opens the gift packs in place of the town, and brings the town back.
class MonthlyGiftController {
public:
    static MonthlyGiftController& instance();

    void Show();
    void Hide();
    bool isShowing() const;

private:
    Ref<MonthlyGiftView> _view;
};

/// One pack of the list: its icon, price, name, limit and how many are left. A tap opens its contents.
class MonthlyGiftRender : public ListCell<int> {
public:
    void init() override;

    std::shared_ptr<const config_rechargeGift> cfg;

protected:
    /// Filled every time: the packs left change with each purchase.
    void installData(const int& packId, bool onlyRefreshData) override;
};

/// The gift packs for money, each with a limit a day, a week, a month or in all, and the pop-up of one pack's
/// contents with its buy button.
class MonthlyGiftView : public View {
public:
    void Init();
    /// Fetches the counts and shows every pack in table order.
    void installData();
    void OnRenderSelected(MonthlyGiftRender& cell);
    void UpdateAwards();
    void Buy();
    void OnBuySucess();

    /// The pack of the pop-up, and its awards.
    std::shared_ptr<const config_rechargeGift> cfg;
    JsonData jdAwards;

protected:
    void onDestroy() override;
};

/// How many more times the pack may be bought within its limit, from the counts the server last gave.
int packsLeft(const config_rechargeGift& pack);
/// Whether a purchase's order is one of that monthly pack.
bool isOrderOfPack(std::string_view orderId, int packId);

}  // namespace velmora
