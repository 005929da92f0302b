/*
 * Names the members of the rows that fighters are built from: attribute blocks, growth columns,
 * heroes, monsters and their turns and waves. The main character and the heroes share one set of
 * growth columns, described once in `GrowthColumns` and pulled in by both derived rows through
 * `inherit`. Besides plain and localised texts, the growth columns also list getters that return
 * parsed JSON.
 */
#include "foundation/config/rows/FighterRows.h"

#include "foundation/config/RowMembers.h"

namespace velmora {

void config_att::describe(Members<config_att>& members) {
    // These names double as values elsewhere: `config_equip_att::name` holds one of them as text.
    // Spellings such as `effectEesistanceR` must therefore stay in step with the data.
    VELMORA_FIELDS(members, id, hpMaxV, hpMaxR, criOddsV, missOddsV, damageChangeHpRev, skillActionPlayRev,
                   getDamageRev, damageReturnRev, getReDamageRev, str, shieldV, shieldR, shieldRecvR, atkV, atkR,
                   speedV, criMore, effectHitR, effectEesistanceR, deGetDamageRev, hitV, defenceV, defenceR, blockV,
                   deBlockV, speedR, deCriV, criOddsR, hitR, deBlockR, deCriR, missOddsR, blockR, position, maleAtk,
                   femaleAtk, maleDef, femaleDef);
}

void GrowthColumns::describe(Members<GrowthColumns>& members) {
    VELMORA_FIELDS(members, attid, growth, advanced, sublimation, sublimationAtt, breakThrough);
    // Each raw JSON text above is paired with the getter that returns it parsed. `starSteps` and
    // `evolveGrades` are in neither list, since they are laid out from `growth` and `advanced` and
    // are not columns themselves.
    VELMORA_GETTERS(members, attid_Json, growth_Json, advanced_Json, sublimation_Json, sublimationAtt_Json,
                    breakThrough_Json);
}

void config_role::describe(Members<config_role>& members) {
    members.inherit<GrowthColumns>();
    // Spelled `skillBookId` here but `skillbookId` in `config_hero`; the two are separate members,
    // so the names cannot be swapped.
    VELMORA_FIELDS(members, id, skillBookId);
}

void config_hero::describe(Members<config_hero>& members) {
    // Without this call the hero's own lists would leave out all six growth columns, as they name
    // only what `config_hero` itself declares.
    members.inherit<GrowthColumns>();
    VELMORA_FIELDS(members, id, initialStar, chipId, fragment, skills, model, modelScale, effectScale, bufferScale,
                   hpHeight, constellation, extraType, rank, sex, attrType, skillbookId, nengli);
    VELMORA_LOCALISED(members, name, desc, recommend, recommendRunes, stroy);
}

void config_hero_relationship::describe(Members<config_hero_relationship>& members) {
    VELMORA_FIELDS(members, id, heroIds, desc, atts);
    VELMORA_LOCALISED(members, name);
}

void config_monster::describe(Members<config_monster>& members) {
    VELMORA_FIELDS(members, id, model, attId, modelScale, effectScale, AIIds, buffMianYi, isboss, bossParts, icon,
                   color, dropWeight, say, size, bufferScale, aiType, key_buffAdd, key_buffDel, addBuff, initBuff,
                   hpHeight, frame, halfIcon, summonLevel, level, sex, atkType);
    VELMORA_LOCALISED(members, name, desc);
}

void config_monsterAI::describe(Members<config_monsterAI>& members) {
    VELMORA_FIELDS(members, id, desc, condition, maxNumber, skillId, weight, bossParts, target);
}

void config_monster_group::describe(Members<config_monster_group>& members) {
    VELMORA_FIELDS(members, id, monsterId, levels);
}

void config_random_role::describe(Members<config_random_role>& members) {
    VELMORA_FIELDS(members, id, sex, weapon, head, top, down, hair, face, skin, str);
}

}  // namespace velmora
