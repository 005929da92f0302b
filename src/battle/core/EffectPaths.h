#pragma once

#include <string>
#include <vector>

#include "battle/core/Forward.h"
#include "foundation/json/JsonData.h"

namespace velmora {

/// The effects that go with one of the main character's animations: none, or a list for behind the figure and one for
/// in front of it. Each list is "effect:animation[:matrix]" entries split by ",".
std::vector<std::string> getEffectConfigs(const std::string& animation, int sex);
/// What `getEffectConfigs` has read so far, by "m_" or "w_" and the animation's name. An animation without effects
/// has an empty list.
JsonData effectConfigsRead();

/// The effect templates that the fighter's skills may show, with repeats. Throws for a missing row.
std::vector<std::string> effectPathsOf(const FightRoleModel& fighter);

}  // namespace velmora
