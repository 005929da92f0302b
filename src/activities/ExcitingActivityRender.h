#pragma once

#include "foundation/json/JsonData.h"
#include "screen/list/UIListRender.h"

namespace velmora {

/// A row of the welfare activity: its awards, or a bundle for sale, its progress and its button.
class ExcitingActivityRender : public ListCell<JsonData> {
public:
    static constexpr int kSellBundle = 104, kLapses = 103, kRepeatedTopUp = 201;
    static constexpr int kPurchase = 3, kLapseTest = 4, kTopUpTest = 5;

    void init() override {}
    void ShowSell();
    void ShowAward();
    void ShowOrHideGetBtn();
    void IsGot();

    JsonData jd;

protected:
    void installData(const JsonData& row, bool onlyRefreshData) override;

private:
    int rowType() const;
    int actidx() const;
    std::string need() const;
    bool isPurchase() const { return rowType() == kSellBundle && actidx() == kPurchase; }
    JsonData progressEntry() const;
    void fillSlots(std::string_view slots, bool asAwards);
    void onPress();
    void claim(Callback done);
    void showGot(std::string_view key);
};

}  // namespace velmora
