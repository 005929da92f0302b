#pragma once

#include <memory>

#include "platform/base/Callback.h"
#include "platform/base/OrderedMap.h"

namespace velmora {

class UserHeroVO;

/// What the line-up needs of the tower and the expedition. The application fills these.
struct TrialHooks {
    /// The share of its HP that each unit has left, by `heroType`: 0 for a dead one. One that is not listed is unhurt.
    using HpLeft = OrderedMap<int, float>;

    static inline Delegate<HpLeft()> towerHp, expeditionHp;
    /// The hero of that type with what the tower's buildings gave it; null leaves the line-up's own record.
    static inline Delegate<std::shared_ptr<UserHeroVO>(int heroType)> towerHero;
    static inline Callback showTower = [] {}, fightInTower = showTower;
    static inline Callback showExpedition = [] {}, fightInExpedition = showExpedition;
};

}  // namespace velmora
