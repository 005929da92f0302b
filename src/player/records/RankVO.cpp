/*
 * Turns the raw JSON of a ranked player into typed lists on request. Asking for the roles also
 * builds the equipment and skill lists, which are handed to them; heroes and runes are built on
 * their own. A built list does not follow later changes to the JSON field it came from.
 */
#include "player/records/RankVO.h"

#include "foundation/json/JsonMapper.h"

namespace velmora {
const RankVO::RoleList& RankVO::GetUserRoles() const {
    if (userRoles_) return *userRoles_;
    return userRoles_.emplace(rolesWearing(roles, role, GetUserEquips(), GetUserSkills()));
}

const EquipList& RankVO::GetUserEquips() const {
    return userEquips_ ? *userEquips_ : userEquips_.emplace(piecesOfKnownKinds(equips));
}

const SkillList& RankVO::GetUserSkills() const {
    return userSkills_ ? *userSkills_ : userSkills_.emplace(skillsOfKnownKinds(skills));
}

const RankVO::HeroList& RankVO::GetUserHeros() const {
    return heros_ ? *heros_ : heros_.emplace(heroesOfKnownKinds(heros));
}

const RuneList& RankVO::GetAllRunes() const {
    // The field holds text, so it is parsed before its records are read.
    return runes_ ? *runes_ : runes_.emplace(recordsOf<RuneVO>(JsonMapper::ToObject(runes.toText())));
}

int RankVO::SortPosition(const UserRoleVO& a, const UserRoleVO& b) {
    // Positions 2 and 5 give 0 - 1 = -1. Comparing cannot overflow as a subtraction could.
    return (a.position > b.position) - (a.position < b.position);
}

void RankVO::describe(Members<RankVO>& members) {
    VELMORA_FIELDS(members, id, score, rank, win, pingfen, expectScore, hardWin, first, lastWeekId, defence, wined);
    VELMORA_FIELDS(members, userInfo, guild, roles, role, equips, skills, heros, runes, towerPower, openCodeMap, star,
                   forge);
}

}  // namespace velmora
