/*
 * Picks one of three message boxes: a VIP level that is still needed comes first, then a used-up
 * daily allowance, then the offer itself.
 */
#include "common/DailyPurchase.h"

#include "foundation/text/Lan.h"
#include "screen/dialogs/MessageBox.h"

namespace velmora {

void offerDailyPurchase(const EnergyHooks::Offer& offer, int timesBought, const std::string& goodsName, Callback buy) {
    if (offer.vipLevelNeeded) {
        MessageBox::showMessage(lan("UI_label_vip_buy_new_1", *offer.vipLevelNeeded), MessageBox::kViewVip,
                                EnergyHooks::showVip);
    } else if (timesBought >= offer.timesPerDay) {
        MessageBox::showMessage(lan("UI_label_vip_buy_new_3", timesBought, goodsName), MessageBox::kViewVip,
                                EnergyHooks::showVip);
    } else {
        // With 5 a day and 2 bought, the text offers 3 more. `buy` is handed on in this case
        // alone.
        MessageBox::showMessage(lan("UI_label_vip_buy_new_2", offer.price, offer.timesPerDay - timesBought, goodsName),
                                MessageBox::kOk, std::move(buy), MessageBox::kCancel);
    }
}

}  // namespace velmora
