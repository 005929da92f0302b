#pragma once

#include "common/items/Goods.h"
#include "platform/base/Callback.h"

namespace velmora {

class UserHeroVO;

/// What the result screen needs of the tower and the expedition, which share it with the campaign.
struct TrialResultHooks {
    /// The awards of the fight that has just been reported; asked for once.
    static inline Delegate<GoodsList()> takeAwards;
    /// A hero as the tower has changed it.
    static inline Delegate<std::shared_ptr<UserHeroVO>(int heroType)> towerHero;
    /// Offers the buff cards that follow a floor, unless the tower is finished.
    static inline Callback offerTowerCards;
};

}  // namespace velmora
