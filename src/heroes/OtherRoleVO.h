#pragma once

#include <memory>
#include <vector>

#include "foundation/config/Row.h"
#include "foundation/json/JsonData.h"
#include "player/records/UserEquipVO.h"
#include "player/records/UserRoleVO.h"

namespace velmora {

struct config_code_map;

/// What another player's card shows of them, as the server sends it. The lists are read once and kept.
class OtherRoleVO {
public:
    JsonData roles;
    JsonData equips;
    JsonData skills;
    /// "code_map_list": a JSON text of entries with "i", a code's id, and "u", 1 for one in use.
    JsonData code_map;
    /// "name", "level" and "sign".
    JsonData userinfo;
    JsonData vip;
    /// "forgeListForAtt": a JSON text of the recipes done.
    JsonData userForge;
    /// "rank" in the arena, and "score".
    JsonData rank;
    JsonData star;

    const EquipList& GetUserEquips();
    const SkillList& GetUserSkills();
    /// Wearing those equipment and skills, by `position`.
    const std::vector<std::shared_ptr<UserRoleVO>>& GetUserRoles();
    /// The role with the smallest id; null when there is none.
    std::shared_ptr<UserRoleVO> firstRole();
    /// The codes that the player uses.
    std::vector<Row<config_code_map>> addBuffs() const;

    static void describe(Members<OtherRoleVO>& members);

private:
    std::optional<EquipList> _userEquips;
    std::optional<SkillList> _userSkills;
    std::optional<std::vector<std::shared_ptr<UserRoleVO>>> _userRoles;
    std::shared_ptr<UserRoleVO> _firstRole;
};

}  // namespace velmora
