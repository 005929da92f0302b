#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "player/records/UserHeroVO.h"
#include "player/records/UserRoleVO.h"

namespace velmora {

/// A ranked player, with everything that a fight against them is built from.
class RankVO {
public:
    using RoleList = std::vector<std::shared_ptr<UserRoleVO>>;
    using HeroList = std::vector<std::shared_ptr<UserHeroVO>>;

    int id = 0;
    int score = 0;
    int rank = 0;  ///< From 1.
    int win = 0;
    int pingfen = 0;
    int expectScore = 0;  ///< The honour that beating them brings.
    int hardWin = 0;
    int first = 0;       ///< While 0, only the award tiers that go by score apply.
    int lastWeekId = 0;  ///< The `config_arenaAward` row earned last week.
    /// Hero types and, after a ";", the skill that each uses first: "1001,0,2001;40,40,1". A type that is none of
    /// their heroes stands for the main character, who fights alone when the text is empty.
    std::string defence;
    int wined = 0;  ///< 0 not yet challenged, 1 beaten, anything else lost to.

    JsonData userInfo, guild;
    JsonData roles, role, equips, skills, heros;
    JsonData runes;  ///< A text that holds a JSON list.
    JsonData towerPower, openCodeMap, star, forge;

    // Each list is built at its first use and kept.
    const RoleList& GetUserRoles() const;
    const EquipList& GetUserEquips() const;
    const SkillList& GetUserSkills() const;
    const HeroList& GetUserHeros() const;
    const RuneList& GetAllRunes() const;

    /// -1, 0 or 1, for rising `position`.
    static int SortPosition(const UserRoleVO& a, const UserRoleVO& b);

    static void describe(Members<RankVO>& members);

private:
    mutable std::optional<RoleList> userRoles_;
    mutable std::optional<EquipList> userEquips_;
    mutable std::optional<SkillList> userSkills_;
    mutable std::optional<HeroList> heros_;
    mutable std::optional<RuneList> runes_;
};

}  // namespace velmora
