/*
 * Names the members of the rows for items, equipment, gems, forging, loot and the handbook. Each
 * `describe` deals with one table alone and follows the struct's way of storing a text: a plain
 * field in the first list, an underscored one with a getter in the second. Derived answers such as
 * `isShard()` or `isForHeroes()` are not listed, because they are worked out from `page` and
 * `sex`.
 */
#include "foundation/config/rows/ItemRows.h"

#include "foundation/config/RowMembers.h"

namespace velmora {

void config_item::describe(Members<config_item>& members) {
    VELMORA_FIELDS(members, id, icon, rank, type, drops, useDrops, useCount, page);
    VELMORA_LOCALISED(members, name, str, str1);
}

void config_equip::describe(Members<config_equip>& members) {
    VELMORA_FIELDS(members, id, lv, rank, sex, icon, maleRes, femaleRes, hideRes, type, detailType, atkSpeedStr, weight,
                   price, upID, skillID, score, buffMianYi, lvMax, showDrop, dropId, addStarIds, addBuff, coordinatesId,
                   evolveCS, levelMoreAtt, forgeAtt, exp, attId, randomAttId, randomNum, diamondAttid, resonateIds,
                   gemNum);
    VELMORA_LOCALISED(members, name, str);
}

void config_equip_att::describe(Members<config_equip_att>& members) {
    // `name` is the name of a `config_att` column and not a text for display, so it is a plain
    // field and must not be translated.
    VELMORA_FIELDS(members, id, name, min, max, mode, value, weight);
}

void config_strength::describe(Members<config_strength>& members) {
    // Items and counts pair up by number: `count3` is the amount of `itemID3`.
    VELMORA_FIELDS(members, id, itemID1, count1, itemID2, count2, itemID3, count3, itemID4, count4, needMoney);
}

void config_addStar::describe(Members<config_addStar>& members) {
    VELMORA_FIELDS(members, id, coin, itemId, itemCount, addAtt);
}

void config_coordinates::describe(Members<config_coordinates>& members) {
    VELMORA_FIELDS(members, id, coordinates, buffers, addBuff);
    VELMORA_LOCALISED(members, name, desc);
}

void config_forge::describe(Members<config_forge>& members) {
    VELMORA_FIELDS(members, id, itemId, itemCount, smallGameIds, lv, star);
}

void config_gem::describe(Members<config_gem>& members) {
    VELMORA_FIELDS(members, id, att, type, composeSR, icon);
    // This text is a format, so a translation has to keep its {0} or the gem's level disappears
    // from the name.
    VELMORA_LOCALISED(members, name);
}

void config_drop::describe(Members<config_drop>& members) {
    // The text columns run in step: the third entry of `dropId` goes with the third of `minCount`,
    // `maxCount` and `weight`.
    VELMORA_FIELDS(members, id, weightType, dropType, dropId, minCount, maxCount, weight, stars, evolves, lv, position,
                   color);
}

void config_collection_handbook::describe(Members<config_collection_handbook>& members) {
    VELMORA_FIELDS(members, id, need_equip_id);
}

void config_code_map::describe(Members<config_code_map>& members) {
    VELMORA_FIELDS(members, id, level, need_collection_handbook_id, open_need_item_count, add_buff, name, desc,
                   priority, icon);
}

}  // namespace velmora
