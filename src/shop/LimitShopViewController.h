#pragma once

#include "foundation/json/JsonData.h"
#include "platform/base/Ref.h"

namespace velmora {

class LimitShopView;

/// Opens the break-through shop: as the list of every offer, or as the pop-up of one offer after a hero has joined.
class LimitShopViewController {
public:
    static LimitShopViewController& Instance();

    /// `jd` is the offer of the pop-up; the list shows the offers of the first week's record.
    void ShowView(const JsonData& jd, bool isMainPage);
    void HideView();
    /// Puts the screen aside while the recharge screen is open, and brings it back.
    void HideActive();
    void ShowActive();
    bool isShowing() const;

private:
    Ref<LimitShopView> _view;
};

}  // namespace velmora
