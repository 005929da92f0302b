#pragma once

#include <tuple>

#include "player/records/UserHeroVO.h"

namespace velmora {

class UserEquipVO;

/// The orders of lists. Each is negative when `a` comes first.
struct SortCompare {
    /// The strongest first.
    static int CompareHero(const UserHeroVO& a, const UserHeroVO& b) {
        const auto rank = [](const UserHeroVO& hero) {
            return std::tie(hero.evolveLv, hero.breakThrough, hero.score, hero.star);
        };
        return int(rank(a) < rank(b)) - int(rank(b) < rank(a));
    }

    /// By body position: the weapon, then hair, top, low and the rings.
    static int CompareEquip(const UserEquipVO& a, const UserEquipVO& b);
    /// The best piece first: by tier, strengthening level, body position and worth.
    static int CompareOhter(const UserEquipVO& a, const UserEquipVO& b);
};

}  // namespace velmora
