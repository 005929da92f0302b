#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace velmora {

class SceneObject;
class UserEquipVO;
class UserRoleVO;
struct config_monster;

/// Makes every figure and fight effect. Each carries a `SkeletonAnimation`, faces right and stands at its parent's
/// origin. A `fast` one is a stand-in for an unseen fight, which is neither drawn nor stepped.
struct RoleCreate {
    using Equips = std::vector<std::shared_ptr<UserEquipVO>>;

    /// A main character wearing those of `equips` that its record names, idling with its weapon.
    static SceneObject& createRole(const UserRoleVO& ur, const Equips& equips, SceneObject* parent, bool fast = false);
    /// A preview, whose record holds `config_equip` ids in place of the ids of pieces.
    static SceneObject& createRole(const UserRoleVO& ur, SceneObject* parent, bool fast = false);
    /// These give null for a model that does not exist.
    static SceneObject* createHero(std::string_view model, SceneObject* parent, bool fast = false);
    static SceneObject* createMonster(const config_monster& cm, SceneObject* parent, bool fast = false);
    /// Takes it off its parent at once, and destroys it.
    static void releaseRole(SceneObject& role);
    /// Releases whatever stands on `stand`, to make room for another figure.
    static void clearStand(SceneObject& stand);

    /// Effects are reused: hand each back with `fightDestoryEffect`. Null for one that does not exist.
    static SceneObject* fightCreateEffect(std::string_view effectName, SceneObject* parent, bool fast = false);
    static SceneObject* fightCreateEffectWithPrefix(std::string_view effectName, std::string_view prefix,
                                                    SceneObject* parent, bool fast = false);
    static SceneObject* fightCreateFlyEffect(std::string_view effectName, SceneObject* parent, bool fast = false);
    /// Does nothing for an effect that has been handed back already.
    static void fightDestoryEffect(SceneObject& effect);
    /// Of those that are in use.
    static void pauseAllEffect(bool pause);
    /// Destroys those that wait to be used again.
    static void clearAllEffect();
};

}  // namespace velmora
