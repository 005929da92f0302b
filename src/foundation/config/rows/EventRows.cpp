/*
 * Names the members of the task, activity, sign-in and award rows for their `Members` objects.
 * Each `describe` sorts its columns by how the struct stores them: a field under its own name goes
 * in the first list, an underscored text with a getter in the second. A column declared in the
 * struct but named in neither list would be missing from the description.
 */
#include "foundation/config/rows/EventRows.h"

#include "foundation/config/RowMembers.h"

namespace velmora {

void config_task::describe(Members<config_task>& members) {
    VELMORA_FIELDS(members, id, tab, clear, eventType, needCount, needLevel, nextTask, awards, maxLevel, maxCount,
                   startProgress);
    VELMORA_LOCALISED(members, name, str);
}

void config_challenge_task::describe(Members<config_challenge_task>& members) {
    VELMORA_FIELDS(members, id, type, preTask, award, condition, icon);
    VELMORA_LOCALISED(members, simpleName, name, desc);
}

void config_weituo_task::describe(Members<config_weituo_task>& members) {
    VELMORA_FIELDS(members, id, score_equips, base_coin, finish_rmb, need_time, equip_type, open_level, base_score, img,
                   dropId, dropCount);
    VELMORA_LOCALISED(members, name, desc, keys);
}

void config_activity::describe(Members<config_activity>& members) {
    VELMORA_FIELDS(members, id, type, endtime);
    // `data` is JSON yet stands with the localised texts, because the struct reads the whole
    // column through `data()`.
    VELMORA_LOCALISED(members, data, desc);
}

void config_sevenDayActivity::describe(Members<config_sevenDayActivity>& members) {
    VELMORA_FIELDS(members, id, tab1, tab2, shop, progressAwards);
}

void config_sevenDayAward::describe(Members<config_sevenDayAward>& members) {
    VELMORA_FIELDS(members, id, award);
    VELMORA_LOCALISED(members, name, desc);
}

void config_monthAward::describe(Members<config_monthAward>& members) {
    // Here `name` and `desc` are plain fields without getters, unlike those of
    // `config_sevenDayAward`, so both belong in this list.
    VELMORA_FIELDS(members, id, name, desc, award, doubleVipLevel);
}

void config_inviteAward::describe(Members<config_inviteAward>& members) {
    VELMORA_FIELDS(members, id, awards, maxTimes, img);
    VELMORA_LOCALISED(members, title);
}

void config_achievement::describe(Members<config_achievement>& members) {
    VELMORA_FIELDS(members, id, icon, type, count);
    VELMORA_LOCALISED(members, name, unlockDesc);
}

}  // namespace velmora
