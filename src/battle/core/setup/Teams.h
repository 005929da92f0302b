#pragma once

#include <memory>

#include "battle/core/FightType.h"
#include "battle/core/Forward.h"

// Getting teams ready for a battle.
namespace velmora {

class RankVO;
class UserRoleVO;

/// A ranked player's defence, fighting by itself. Throws for a line-up that cannot be read or lacks its main character.
std::shared_ptr<TeamModel> defenceTeam(const RankVO& player, bool isLeft);

/// Numbers the fighters of all waves from 10, left side first, unless they come with numbers.
void numberFighters(TeamModel& left, TeamModel& right);
/// In the campaign and the expedition, a crowd of monsters has an elite at the head of its last wave.
void promoteElite(TeamModel& right, FightType type);
/// Deals the drops out to the monsters by their weights, without a draw from the fight's generator.
void spreadDrops(TeamModel& right, int dropItems);

}  // namespace velmora
