/*
 * Names the columns of the campaign's rows, so that generic code can fill a row from JSON and find
 * its `id` without knowing the struct.
 */
#include "foundation/config/rows/CampaignRows.h"

#include "foundation/config/RowMembers.h"

namespace velmora {

void config_chapter::describe(Members<config_chapter>& members) {
    // `findDropPlaces` depends on `tag` and on the comma-separated lists `dungeon`, `dungeonHard`
    // and `dungeonHero` being filled through this list.
    VELMORA_FIELDS(members, id, tag, frameImg, showDrop, beginTime, endTime, week, dungeon, dropId, hour, dailyTimes,
                   buyTimePrice, buyTime, limitedWeapon, dungeonHard, dungeonHero, openLevel, hardOpenLevel,
                   heroOpenLevel, hardShowDrop, heroShowDrop, showMonsters, hardShowMonsters, heroShowMonsters, mapX,
                   mapY, normalStarAwards, hardStarAwards);
    VELMORA_LOCALISED(members, name, str);
}

void config_dungeon::describe(Members<config_dungeon>& members) {
    // `showDrop` holds entries such as "0_1203", split by commas, which the search for drop places
    // takes apart. `str` is a plain column here, though chapters have it localised.
    VELMORA_FIELDS(members, id, frameImg, str, showDrop, dropId, firstDropId, monsterGroups, needEnergy,
                   fightBackground, defaultTuCao, storyId, mapX, mapY, startStoryId, finishStroyId, add_buff_id,
                   scene_effect, clean_up_score, openCondition, showMonster, needScore, starCondition);
    VELMORA_LOCALISED(members, name);
}

void config_dungeon_random::describe(Members<config_dungeon_random>& members) {
    // `name` is a plain field in this row, so it is read as stored, without a language lookup.
    VELMORA_FIELDS(members, id, name, frameImg, str, showDrop, dropId, monsterGroups, needEnergy, fightBackground, mapX,
                   mapY, add_buff_id, scene_effect, showMonster, weight);
}

void config_module::describe(Members<config_module>& members) {
    VELMORA_FIELDS(members, id, type, lvOrId, name);
    VELMORA_LOCALISED(members, openDesc);
}

}  // namespace velmora
