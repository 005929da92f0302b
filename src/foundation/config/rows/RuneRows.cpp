/*
 * Lists the columns of the rune tables, keeping translated texts apart from plain ones, since
 * those are read through an accessor that needs the row's `id`.
 */
#include "foundation/config/rows/RuneRows.h"

#include "foundation/config/RowMembers.h"

namespace velmora {

void config_runes::describe(Members<config_runes>& members) {
    VELMORA_FIELDS(members, id, icon, coordinatesnum, buff);
    VELMORA_LOCALISED(members, name, desc, detailDesc);
}

void config_runes_att::describe(Members<config_runes_att>& members) {
    // Here `name` is a plain string with no `_name` behind it, so it belongs with the fields.
    VELMORA_FIELDS(members, id, name);
}

void config_runes_coordinates::describe(Members<config_runes_coordinates>& members) {
    VELMORA_FIELDS(members, id, coordinates, levelAtts, priority);
    VELMORA_LOCALISED(members, desc, name);
}

void config_runes_divine::describe(Members<config_runes_divine>& members) {
    VELMORA_FIELDS(members, id, drop, price, failWeight, upWeight, getRunesWeight, exp, failGiveBack);
}

void config_runes_mainAtt::describe(Members<config_runes_mainAtt>& members) {
    // This `id` is text, unlike the other rune rows: star 5 with `attId` 3 has the key "5_3".
    VELMORA_FIELDS(members, id, star, attId, initVal, growVal, maxVal);
}

void config_runes_prefixAtt::describe(Members<config_runes_prefixAtt>& members) {
    VELMORA_FIELDS(members, id, attId, minVal, maxVal);
    VELMORA_LOCALISED(members, name);
}

}  // namespace velmora
