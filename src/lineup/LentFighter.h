#pragma once

#include <memory>

#include "foundation/json/JsonData.h"
#include "player/records/UserRoleVO.h"

// Reading the units out of a friend's record, as `FriendsModel` holds it.
namespace velmora {

class FightRoleModel;
class Image;
class UserHeroVO;

bool isStranger(const JsonData& lender);
EquipList equipmentOf(const JsonData& lender);
/// With its equipment, skills and runes.
std::shared_ptr<UserRoleVO> mainCharacterOf(const JsonData& lender);
/// With their runes, in the record's order.
std::vector<std::shared_ptr<UserHeroVO>> heroesOf(const JsonData& lender);
std::shared_ptr<Image> portraitOf(const JsonData& lender);

/// The left-side fighter for that hero, or for the main character when `heroType` is 0; null when the record lacks the
/// hero. A stranger's unit keeps only its basic attack and its leader's skill.
std::shared_ptr<FightRoleModel> lentFighter(const JsonData& lender, int heroType);

}  // namespace velmora
