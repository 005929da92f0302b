#include "shop/LotterRedState.h"

#include <utility>

#include "shop/LotteryModel.h"

namespace velmora {

void LotterRedState::Update() {
    LotteryModel& summons = LotteryModel::instance();
    if (!std::exchange(hasAsked_, true) && summons.lastFreeLotteryTime == 0) summons.getUserLottery();
    state_ = summons.hasFreeSummon();
}

}  // namespace velmora
