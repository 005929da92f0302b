#pragma once

#include "player/records/RuneVO.h"

// Which of the player's runes nobody wears. Lists keep the order of `RuneModel::myRune`.
namespace velmora {

class UserHeroVO;
class UserRoleVO;

bool IsSomeBodyEquiped(const RuneVO* rvo);
/// What the hero or the main character that is given wears counts as free.
RuneList GetUnEquipRunes(const UserHeroVO* equipdHero = nullptr, const UserRoleVO* equipedRole = nullptr);
/// Those of one set that fit the slot `pos`, counted from 0, or any slot when it is negative.
RuneList GetUnEquipSuitRunes(int suit_id, int pos);
/// Whether two free runes are of this one's kind and level.
bool IsCanLevelUp(const RuneVO& rvo);

}  // namespace velmora
