/*
 * Lists the columns of the rows for game modes, from tower floors to guilds, for code that reaches
 * a row through `Members`. Plain columns go to `VELMORA_FIELDS`. Translated texts go to
 * `VELMORA_LOCALISED` under the name of their accessor, so `name` stands for the stored `_name`
 * and the method `name()`. A column added to a struct must be added to its list here as well.
 */
#include "foundation/config/rows/ModeRows.h"

#include "foundation/config/RowMembers.h"

namespace velmora {

void config_babel_level::describe(Members<config_babel_level>& members) {
    VELMORA_FIELDS(members, id, monsterGroups, firstDrop, drop, bigDrop, showMonster, buffIds, needScore);
    // The text is asked for by the row's `id`, so renumbering a row also changes which translation
    // it gets.
    VELMORA_LOCALISED(members, name);
}

void config_star::describe(Members<config_star>& members) {
    VELMORA_FIELDS(members, id, icon, maxL, upneed, moreAtt, preStar, position, preValue);
    VELMORA_LOCALISED(members, name, desc);
}

void config_star_group::describe(Members<config_star_group>& members) {
    VELMORA_FIELDS(members, id, needLevel, openPoint, stars, levelExp);
    VELMORA_LOCALISED(members, name);
}

void config_expedition::describe(Members<config_expedition>& members) {
    VELMORA_FIELDS(members, id, data);
}

void config_challenge_hall::describe(Members<config_challenge_hall>& members) {
    VELMORA_FIELDS(members, id, monsters, awards);
}

void config_kuangkeng::describe(Members<config_kuangkeng>& members) {
    VELMORA_FIELDS(members, id, typ, award, monster, zhandouli);
    VELMORA_LOCALISED(members, name);
}

void config_arenaAward::describe(Members<config_arenaAward>& members) {
    VELMORA_FIELDS(members, id, start, end, award, weekAward, type);
    VELMORA_LOCALISED(members, name);
}

void config_rank_award::describe(Members<config_rank_award>& members) {
    VELMORA_FIELDS(members, id, type, value, award);
}

void config_new_position_price::describe(Members<config_new_position_price>& members) {
    VELMORA_FIELDS(members, id, price, type);
}

void config_reset_point::describe(Members<config_reset_point>& members) {
    VELMORA_FIELDS(members, id, type, price);
}

// `science_Json()` is not listed, unlike the parsed getters of the skill rows, so these members
// offer `science` only as text.
void config_guild::describe(Members<config_guild>& members) {
    VELMORA_FIELDS(members, id, juanxian, science, bosses, levels);
}

}  // namespace velmora
