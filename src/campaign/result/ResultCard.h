#pragma once

#include "player/records/UserHeroVO.h"
#include "screen/View.h"

namespace velmora {

/// A fighter's portrait and level on the result screen, with a bar that fills by what the fight brought.
class ResultCard : public View {
public:
    void showMainCharacter();
    /// `before` is the same hero as it went into the fight.
    void showHero(const UserHeroVO& hero, const UserHeroVO& before);

private:
    struct Growth {
        int level = 1;
        int exp = 0;
    };

    void showRank(int stars, int evolveLv, int breakThrough, RoleAttackType element);
    void showGrowth(Growth now, Growth before, int breakThrough);
    void TweenBar(float toValue, float fromValue, bool isLevelUp);
    /// How far through its level, from 0 to 1.
    static float fractionOf(Growth growth);
};

}  // namespace velmora
