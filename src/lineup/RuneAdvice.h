#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lineup/FightParterModel.h"

namespace velmora {

/// What the line-up lacks of the runes that are recommended for a normal stage, as a warning to the player; nothing
/// when it is well enough prepared.
std::optional<std::string> runeWarning(int dungeonId, const std::vector<Unit>& lineUp);

}  // namespace velmora
