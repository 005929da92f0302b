/*
 * Lists the columns of skills, their blows, buffs and damage rules. The rows refer to each other
 * by id: a skill's `displayId` names displays, and a display or buff names its damage rule in
 * `damageId`. Besides fields and translated texts, skills and buffs list getters that return a
 * JSON column already parsed.
 */
#include "foundation/config/rows/SkillRows.h"

#include "foundation/config/RowMembers.h"

namespace velmora {

void config_skill::describe(Members<config_skill>& members) {
    VELMORA_FIELDS(members, id, type, action, target, targetNum, cd, group, level, displayId, decreasePara, mpMax, icon,
                   decreaseType, needPoint, needCoin, openLevel, lockDesc, levelMore, passiveAttId, skillRange, special,
                   targetCS, condition, time_buffAdd, time_buffDel, second_condition, second_target, second_buff,
                   second_damage, second_atbBar);
    VELMORA_LOCALISED(members, name, str, lvDesc);
    // Each getter is listed beside its raw text above. A formula reaches a listed method by
    // writing "()" after its name, and throws `MemberError` if the method is not found.
    VELMORA_GETTERS(members, levelMore_Json, passiveAttId_Json);
}

void config_skill_display::describe(Members<config_skill_display>& members) {
    VELMORA_FIELDS(members, id, positionType, effectName, x, y, timeDelay, underAttackEffect, damageId, label_damageId,
                   flyEffect, flySpeed, fullScreenSoundEffect, underAttackSoundEffect, flyEffectSoundEffect,
                   underAttackEffect_y);
}

void config_buff::describe(Members<config_buff>& members) {
    VELMORA_FIELDS(members, id, icon, lastTime, computeTime, damageId, attId, setAtt, changeState, effect,
                   computeEffect, moduleColor, debuffIds, group, bone, clearAtEnd, specialAction, noComputeAtStart,
                   disappear, type, superPose, front);
    VELMORA_LOCALISED(members, name, desc, buffText);
    // The `ParsedOnce` members behind these two getters are private caches and stay off the list.
    VELMORA_GETTERS(members, attId_Json, setAtt_Json);
}

void config_damage::describe(Members<config_damage>& members) {
    VELMORA_FIELDS(members, id, type, dexUse, defenceUse, critUse, addBuff, addXiXue, moreDex, moreCri, noDamage,
                   skillAtkV, skillAtkR, addBuffToMe, moreDamage, condition, buffChange, actionBarChange);
}

void config_add_buff::describe(Members<config_add_buff>& members) {
    VELMORA_FIELDS(members, id, my_buffs, enemy_buffs, effect_desc, my_buff_mianyi);
}

}  // namespace velmora
