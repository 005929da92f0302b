#pragma once

#include <tuple>

#include "player/records/UserHeroVO.h"

namespace velmora {

/// The orders of lists. Each is negative when `a` comes first.
struct SortCompare {
    /// The strongest first.
    static int CompareHero(const UserHeroVO& a, const UserHeroVO& b) {
        const auto rank = [](const UserHeroVO& hero) {
            return std::tie(hero.evolveLv, hero.breakThrough, hero.score, hero.star);
        };
        return int(rank(a) < rank(b)) - int(rank(b) < rank(a));
    }
};

}  // namespace velmora
