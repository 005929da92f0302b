#pragma once

#include "game/Player.h"

namespace velmora::server {

/// While the monthly card lasts, the first login of each day after the day it was bought brings the day's diamonds.
void payMonthCardDay(const Player& player);

}  // namespace velmora::server
