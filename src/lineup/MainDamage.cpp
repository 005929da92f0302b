/*
 * Turns an attack type that counts from 1 into an index that stays inside `iconArray`, beside the
 * rounded attack.
 */
#include "lineup/MainDamage.h"

#include <algorithm>

#include "battle/core/model/FightRoleModel.h"
#include "platform/base/Numbers.h"

namespace velmora {

MainDamage GetMainDamage(const FightRoleModel& fighter, int atkType) {
    // Type 1 gives 0; type 0 gives 0 too, and 20 gives 10, the last entry.
    return {std::clamp(atkType - 1, 0, int(iconArray.size()) - 1), roundToInt(fighter.finalAtk())};
}

}  // namespace velmora
