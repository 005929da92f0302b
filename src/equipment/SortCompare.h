#pragma once

#include <cmath>
#include <tuple>

#include "player/records/UserHeroVO.h"

namespace velmora {

class UserEquipVO;
struct UserSkillVO;

/// The orders of lists. Each is negative when `a` comes first, and is a strict order fit for a stable sort.
struct SortCompare {
    /// The strongest first: by grade, break-throughs, power and stars. A star value that is not a number ranks below
    /// every other, so that one broken record cannot upset the order of the rest.
    static int CompareHero(const UserHeroVO& a, const UserHeroVO& b) {
        const auto rank = [](const UserHeroVO& hero) {
            const bool isNumber = !std::isnan(hero.star);
            return std::tuple(hero.evolveLv, hero.breakThrough, hero.score, isNumber, isNumber ? hero.star : 0.0);
        };
        return int(rank(a) < rank(b)) - int(rank(b) < rank(a));
    }

    /// By body position: the weapon, then hair, top, low and the rings.
    static int CompareEquip(const UserEquipVO& a, const UserEquipVO& b);
    /// The best piece first: by tier, strengthening level, body position and worth.
    static int CompareOhter(const UserEquipVO& a, const UserEquipVO& b);
    /// The main character's skills in the order they open, the earliest first; a skill without a row opens at once.
    static int CompareSkill(const UserSkillVO& a, const UserSkillVO& b);
};

}  // namespace velmora
