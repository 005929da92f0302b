#pragma once

#include <string>
#include <vector>

#include "battle/core/Forward.h"

namespace velmora {

/// The effects that go with one of the main character's animations: none, or a list for behind the figure and one for
/// in front of it. Each list is "effect:animation[:matrix]" entries split by ",".
std::vector<std::string> getEffectConfigs(const std::string& animation, int sex);

/// The effect templates that the fighter's skills may show, with repeats. Throws for a missing row.
std::vector<std::string> effectPathsOf(const FightRoleModel& fighter);

}  // namespace velmora
