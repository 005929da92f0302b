#pragma once

#include "game/Player.h"

namespace velmora::server {

/// While the monthly card lasts, the first login of each day after the day it was bought brings the day's diamonds.
void payMonthCardDay(const Player& player);

/// What the player has paid in all, in US dollars, as the VIP ladder counts it.
double rechargeTotal(const Player& player);

}  // namespace velmora::server
