#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/config/Row.h"
#include "platform/base/Callback.h"

namespace velmora {

class Image;
class SceneObject;
class UserHeroVO;
class UserRoleVO;
struct config_skill;

// What every card of a unit has in common: `<Include template="FightParter/UnitFace"/>`.

/// Fills the face below `card`: portrait, frame, element, rank, leader's mark and stars.
void showUnitFace(SceneObject& card, const UserHeroVO& unit, std::shared_ptr<Image> portrait);
/// `size` is "a" for the large head and "b" for the small one.
std::shared_ptr<Image> heroPortrait(const UserHeroVO& hero, std::string_view size = "b");

/// Runs `action` once each time that the object is held for a while without being dragged.
void onLongPress(SceneObject& object, Callback action);

/// Null for a main character, and for a hero that has none.
Row<config_skill> leaderSkillOf(const UserHeroVO& unit);

}  // namespace velmora
