#pragma once

#include <memory>

// The player's own side in the campaign's modes.
namespace velmora {

class FightRoleModel;

/// The player's main character in the equipment that it wears, with its square portrait.
std::shared_ptr<FightRoleModel> mainCharacterFighter();

/// Takes back the rune lists that a fight lent the main character and the units of the line-up.
void releaseFightRunes();

}  // namespace velmora
