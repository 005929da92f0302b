#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/FightType.h"
#include "player/records/UserEquipVO.h"

namespace velmora {

class TeamModel;
class UserHeroVO;
class UserRoleVO;

/// Whoever stands in a line-up: a hero of the roster, the main character, or a friend's lent unit.
using Unit = std::shared_ptr<UserHeroVO>;

/// The `heroType` of the units that are not the player's heroes. A lent hero has minus its own.
namespace unitType {
inline constexpr int kMainCharacter = -1;
inline constexpr int kLentMainCharacter = -2;
}  // namespace unitType

bool isMainCharacter(const UserHeroVO& unit);
bool isLent(const UserHeroVO& unit);

/// Who goes into the next fight. Each kind of fight has a line-up of its own, kept on the device with every unit's
/// first-skill choice; this holds the one for `FightController::currFightType`.
class FightParterModel {
public:
    static constexpr std::size_t kMaxUnits = 5;

    static FightParterModel& instance();

    /// The kind of fight whose line-up is held. `None` has the next reading load it afresh.
    FightType ftState = FightType::None;
    /// The line-up as of the last `DiffExp`: records that the roster may have replaced since.
    std::vector<Unit> oldHeros;

    /// In fight order, loaded or refreshed first. A copy, so that walking it is safe whatever the walk does.
    std::vector<Unit> selectHeros();
    /// The player's own units as last loaded or saved, "-1,1002".
    const std::string& parterValues() const { return parterValues_; }
    void InitList();

    /// Units are told apart by `heroType` alone.
    bool Contains(const UserHeroVO& unit) { return find(unit) != nullptr; }
    /// The line-up's own record of that unit, or null.
    Unit find(const UserHeroVO& unit);
    // These three save the line-up when they change it.
    void Add(const Unit& unit);
    void Remove(const UserHeroVO& unit);
    void swap(const UserHeroVO& one, const UserHeroVO& other);
    void removeLentUnits();

    void Save();
    void SaveSkill();
    /// Gives every unit its stored first-skill choice for this kind of fight.
    void RefreshSkill();
    /// The key of the first-skill choice of the hero, or else of the main character.
    static std::string getRoleKey(const UserHeroVO* hero, const UserRoleVO* role);
    /// The stored line-up of any kind of fight; empty when it has none of its own.
    static std::string GetParterByType(FightType type);

    /// The unit that stands for the player's main character.
    const Unit& role2hero();
    /// Brings it up to date with the character's growth and element.
    void refreshRole2hero();
    static Unit Role2hero(const std::shared_ptr<UserRoleVO>& role, const EquipList& equips);

    // The lists that the server takes, split by ",". The mines know the main character as 1.
    std::string HeroIds();
    std::string Mine_HeroIds();
    std::string Mine_HeroIds_Skills();
    void setMine_HeroIds(const std::string& heroIds);
    void setMine_HeroIds_Skills(const std::string& choices);

    /// Makes the campaign's line-up the arena defence of a player who has never set one.
    void UseDungeonAsDefaultJJC();
    /// Adds the borrowed unit, if there is one, to the left side, and uses the loan up.
    void PushFriendToFight(TeamModel& team);
    void DiffExp() { oldHeros = selectHeros(); }

private:
    void refreshRecords();
    void loadStored(FightType type);
    void loadPitDefence();
    std::optional<std::size_t> positionOf(const UserHeroVO& unit);

    std::vector<Unit> units_;
    std::string parterValues_;
    Unit role2hero_;
};

}  // namespace velmora
