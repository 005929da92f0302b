#pragma once

#include "foundation/json/JsonData.h"
#include "player/UserModel.h"
#include "screen/View.h"

namespace velmora {

class LimitShopRender;

/// The break-through shop: "Main" lists every offer, and "PopUp" shows one offer's contents with its buy button.
class LimitShopView : public View {
public:
    /// As the list, or as the pop-up of `jd` alone.
    void Init(const JsonData& jd, bool isMainPage);
    void ShowAllItems();
    void OnRenderSelected(LimitShopRender& cell);
    void ShowItem(const JsonData& jd);
    void OnClickReturn();
    void OnAddRmb();
    void userChange(UserChangeType type);

    bool _isMainPage = true;
    /// Whether closing the screen brings the town back: the list came from the town, or the pop-up came over it.
    bool returnsToTown = true;
    /// The offer in the pop-up.
    JsonData tempJD;

protected:
    void onUpdate() override;
    void onDestroy() override;

private:
    void showDiamonds();
    void closePopUp();
    void confirmPurchase();
    void bought(const JsonData& data);
    void leave();
};

}  // namespace velmora
