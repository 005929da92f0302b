#pragma once

#include "foundation/json/JsonData.h"
#include "screen/list/UIListRender.h"

namespace velmora {

/// A good of the first hunt's shop: its price in points, and its button, grey once its limit is bought.
class TreasureHuntRender : public ListCell<JsonData> {
public:
    void init() override;

    JsonData jd;
    int count = 0;

protected:
    void installData(const JsonData& good, bool onlyRefreshData) override;

private:
    void showBought();
    void OnBuy();
};

}  // namespace velmora
