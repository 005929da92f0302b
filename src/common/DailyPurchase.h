#pragma once

#include <string>

#include "common/CommonHooks.h"

namespace velmora {

/// Asks whether to buy more of something that the VIP level rations by the day, or tells why the player cannot.
void offerDailyPurchase(const EnergyHooks::Offer& offer, int timesBought, const std::string& goodsName, Callback buy);

}  // namespace velmora
