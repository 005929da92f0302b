/*
 * Hands each record's fields to `Members` in one list per record; a field left out of its list is
 * not passed on.
 */
#include "player/records/PlainRecords.h"

#include "platform/base/Members.h"

namespace velmora {

void UserItemVO::describe(Members<UserItemVO>& members) {
    VELMORA_FIELDS(members, id, uid, itemType, num);
}

// `state` comes from `INotice` but is listed like the skill's own fields.
void UserSkillVO::describe(Members<UserSkillVO>& members) {
    VELMORA_FIELDS(members, id, uid, skillType, havePoint, level, state);
}

void UserSkillPointVO::describe(Members<UserSkillPointVO>& members) {
    VELMORA_FIELDS(members, uid, point, lastPointTime, todayBuyTime);
}

// Mixes ints, strings and, in `userArenaLiBao`, a JSON value.
void UserTimesVO::describe(Members<UserTimesVO>& members) {
    VELMORA_FIELDS(members, uid, todayBuyCoinTime, starTime, changeNameTime, userLevelUpAwards, userArenaLiBao,
                   xianShiLiBao, xianShiLiBao1, xianShiLiBao2, yiyuanBought, serverRankAward);
}

void UserInvite::describe(Members<UserInvite>& members) {
    VELMORA_FIELDS(members, whoInviteMe, myInvites, got_awards, dailyInvite);
}

}  // namespace velmora
