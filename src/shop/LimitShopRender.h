#pragma once

#include "foundation/json/JsonData.h"
#include "screen/list/UIListRender.h"

namespace velmora {

/// A cell of the break-through shop's list: one hero's pack, its price and the time left.
class LimitShopRender : public ListCell<JsonData> {
public:
    void init() override { initSelectCallBack(); }

    /// The cell's offer.
    JsonData shopDataJD;

protected:
    void installData(const JsonData& offer, bool onlyRefreshData) override;
    void onUpdate() override;
};

/// The pack's name, "Kaida" and "Starter": the hero's name and the word for a limited pack.
std::string breakShopPackName(const JsonData& offer);
/// "Time left" and the time, which stays at zero once the offer has ended.
std::string breakShopTimeLeft(const JsonData& offer);

}  // namespace velmora
