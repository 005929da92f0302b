/*
 * Starts the counters' fetch if needed, then sets the badge from those at hand.
 */
#include "shop/LotterRedState.h"

#include "shop/LotteryModel.h"

namespace velmora {

void LotterRedState::Update() {
    LotteryModel& summons = LotteryModel::instance();
    summons.fetchCountersOnce();
    state_ = summons.hasFreeSummon();
}

}  // namespace velmora
