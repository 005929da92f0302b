/*
 * Keeps the shown energy rising between server replies by adding the points due to the shared
 * player profile whenever the one-second timer reports.
 */
#include "common/AddEnergy.h"

#include "common/DailyPurchase.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "player/UserModel.h"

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
    // The second test also keeps the division below from dividing by zero.
    if (player.energy >= max || period <= 0) return;
    const int points = (TimeFormatUtil::serverTime() - player.lastEnergyTime) / period;
    // Advances by whole periods, not to the present, so that the remainder counts towards the next
    // point: with a period of 300 and 700 seconds gone, 2 points are added and 100 seconds carry
    // over.
    player.lastEnergyTime += points * period;
    player.energy += points;
}

void AddEnergy::offerPurchase(Callback onBought) {
    const int bought = UserModel::instance().profile().todayEnergyBuyTime;
    offerDailyPurchase(EnergyHooks::offer(bought), bought, lan("UI_label_vip_buy_name_3"),
                       [onBought] { UserModel::instance().BuyEnergy(onBought); });
}

}  // namespace velmora
