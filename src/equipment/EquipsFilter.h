#pragma once

#include "player/records/UserEquipVO.h"

namespace velmora {

class UserHeroVO;

/// What the pickers build their lists with. Each gives the pieces that pass, in their order, so that filters nest.
struct EquipsFilter {
    /// Those that no hero wears, `hero` apart.
    static EquipList FilterHerosEquips(EquipList src, const UserHeroVO* hero);
    static EquipList FilterUnequipedEquips(EquipList src) { return FilterHerosEquips(std::move(src), nullptr); }
    /// Those that the main character does not wear. Rings always pass.
    static EquipList FilterEquips(EquipList src);

    // A piece of an unknown kind passes none of these.
    static EquipList FilterEquipsByType(EquipList src, int type);
    /// The lowest bit of `color` admits grade 1.
    static EquipList FilterEquipsByColor(EquipList src, int color);
    /// Leaves out the pieces whose `sex` is 3.
    static EquipList FilterEquipsBySex3(EquipList src);
};

}  // namespace velmora
