#pragma once

#include <cmath>
#include <tuple>

#include "foundation/config/rows/ItemRows.h"
#include "player/records/UserEquipVO.h"
#include "player/records/UserHeroVO.h"

namespace velmora {

/// The orders of lists. Each is negative when `a` comes first, and is a strict order fit for a stable sort.
struct SortCompare {
    /// By body position: the weapon first, then hair, top, trousers and the rings.
    static int CompareEquip(const UserEquipVO& a, const UserEquipVO& b) {
        const auto place = [](const UserEquipVO& piece) {
            const int type = piece.config()->type;
            return type == kWeapon ? 0 : type;
        };
        return order(place(a), place(b));
    }

    /// The best piece first: by grade, then strengthening, then position, then score.
    static int CompareOhter(const UserEquipVO& a, const UserEquipVO& b) {
        const config_equip &kindA = *a.config(), &kindB = *b.config();
        if (const int byGrade = order(kindB.lv, kindA.lv)) return byGrade;
        if (const int byLevel = order(b.level, a.level)) return byLevel;
        if (const int byPlace = CompareEquip(a, b)) return byPlace;
        return order(kindB.score, kindA.score);
    }

    /// The strongest first: by grade, break-throughs, power and stars. A star value that is not a number ranks below
    /// every other, so that one broken record cannot upset the order of the rest.
    static int CompareHero(const UserHeroVO& a, const UserHeroVO& b) {
        const auto rank = [](const UserHeroVO& hero) {
            const bool isNumber = !std::isnan(hero.star);
            return std::tuple(hero.evolveLv, hero.breakThrough, hero.score, isNumber, isNumber ? hero.star : 0.0);
        };
        return int(rank(a) < rank(b)) - int(rank(b) < rank(a));
    }

private:
    static constexpr int kWeapon = 7;

    static int order(int a, int b) { return int(a > b) - int(a < b); }
};

}  // namespace velmora
