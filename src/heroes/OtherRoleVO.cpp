/*
 * Turns the raw JSON sections of a player's record into typed lists when they are first asked for.
 * Roles are built from the equipment and skills, and `firstRole` from the roles, so one call
 * brings in all it needs. The lists are cached, so a JSON field must be filled before its first
 * use; `addBuffs` reads its text anew on each call.
 */
#include "heroes/OtherRoleVO.h"

#include <algorithm>

#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "platform/base/Members.h"
#include "platform/base/Numbers.h"

namespace velmora {

const EquipList& OtherRoleVO::GetUserEquips() {
    if (!_userEquips) _userEquips = piecesOfKnownKinds(equips);
    return *_userEquips;
}

const SkillList& OtherRoleVO::GetUserSkills() {
    if (!_userSkills) _userSkills = skillsOfKnownKinds(skills);
    return *_userSkills;
}

const std::vector<std::shared_ptr<UserRoleVO>>& OtherRoleVO::GetUserRoles() {
    if (!_userRoles) {
        auto list = recordsOf<UserRoleVO>(roles);
        for (const auto& role : list) {
            role->setEquips(GetUserEquips());
            role->setSkills(GetUserSkills());
        }
        // Stable, so roles with equal positions keep the order in which they were sent.
        std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return a->position < b->position; });
        _userRoles = std::move(list);
    }
    return *_userRoles;
}

std::shared_ptr<UserRoleVO> OtherRoleVO::firstRole() {
    if (!_firstRole) {
        // Goes by id, not position: with id 12 at position 1 and id 7 at position 2, the result is
        // 7.
        for (const auto& role : GetUserRoles())
            if (!_firstRole || role->id < _firstRole->id) _firstRole = role;
    }
    return _firstRole;
}

std::vector<Row<config_code_map>> OtherRoleVO::addBuffs() const {
    std::vector<Row<config_code_map>> used;
    const std::string text = code_map["code_map_list"].toText();
    if (text.empty()) return used;
    const JsonData list = JsonMapper::ToObject(text);
    for (const JsonData& entry : list.elements()) {
        if (entry["u"].toInt() != 1) continue;
        // An id that is not a number is skipped.
        if (const auto id = tryParseInt(entry["i"].toText())) used.push_back(tables().codeMapDic.at(*id));
    }
    return used;
}

void OtherRoleVO::describe(Members<OtherRoleVO>& members) {
    VELMORA_FIELDS(members, roles, equips, skills, code_map, userinfo, vip, userForge, rank, star);
}

}  // namespace velmora
