#pragma once

#include <string>
#include <string_view>

#include "platform/base/OrderedMap.h"

// In the tower and the expedition, wounds last from one fight to the next.

namespace velmora {

/// The share of its HP that each fighter has left, by hero type or fight index. 0 is dead, and unlisted is unhurt.
using CarriedHp = OrderedMap<int, float>;

/// Reads " -1_0.5000,1002_0". A blank text has no entries.
CarriedHp parseCarriedHp(std::string_view entries);
bool hasFallen(const CarriedHp& carried, int id);

// For the result callback of a fight. Both texts begin with a space, as the server has always had them.
/// What is left of the player's units. The dead also leave the line-up.
std::string ownHpText();
/// `before` with what is left of this fight's enemies.
std::string enemyHpText(CarriedHp before);

}  // namespace velmora
