#include "common/AddEnergy.h"

#include "common/CommonHooks.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageBox.h"

namespace velmora {

VELMORA_COMPONENT(AddEnergy);

void AddEnergy::onStart() {
    max = tables().levelDic.at(UserModel::instance().profile().level)->energyMax;
    onClick("btn_addEnergy", [] { offerPurchase(); });
}

void AddEnergy::onUpdate() {
    if (_gameTimer.isTimePast()) UpdateEnergy();
}

void AddEnergy::UpdateEnergy() {
    regenerate(max);
    label("label_energy").setText(fmt::format("{}/{}", UserModel::instance().profile().energy, max));
}

void AddEnergy::regenerate(int max) {
    UserVO& player = UserModel::instance().profile();
    const int period = tables().intConstant("preEnergySeconds");
    if (player.energy >= max || period <= 0) return;
    const int points = (TimeFormatUtil::serverTime() - player.lastEnergyTime) / period;
    player.lastEnergyTime += points * period;
    player.energy += points;
}

void AddEnergy::offerPurchase(Callback onBought) {
    const int bought = UserModel::instance().profile().todayEnergyBuyTime;
    const EnergyHooks::Offer offer = EnergyHooks::offer(bought);
    const std::string energy = lan("UI_label_vip_buy_name_3");

    if (offer.vipLevelNeeded) {
        MessageBox::showMessage(lan("UI_label_vip_buy_new_1", *offer.vipLevelNeeded), MessageBox::kViewVip,
                                EnergyHooks::showVip);
    } else if (bought >= offer.timesPerDay) {
        MessageBox::showMessage(lan("UI_label_vip_buy_new_3", bought, energy), MessageBox::kViewVip,
                                EnergyHooks::showVip);
    } else {
        MessageBox::showMessage(
            lan("UI_label_vip_buy_new_2", offer.price, offer.timesPerDay - bought, energy), MessageBox::kOk,
            [onBought] { UserModel::instance().BuyEnergy(onBought); }, MessageBox::kCancel);
    }
}

}  // namespace velmora
