#pragma once

#include "foundation/config/Row.h"

namespace velmora {

/// A chapter of the campaign, or a special one.
struct config_chapter {
    int id = 0;
    int tag = 0;  ///< 0 for the campaign's own.
    std::string _name;
    std::string frameImg;  ///< Under Icons/.
    std::string _str;
    std::string showDrop;
    std::string beginTime;
    std::string endTime;
    std::string week;
    std::string dungeon;  ///< Stage ids split by ",", as are `dungeonHard` and `dungeonHero`.
    std::string dropId;
    std::string hour;
    int dailyTimes = 0;
    int buyTimePrice = 0;
    int buyTime = 0;
    std::string limitedWeapon;
    std::string dungeonHard;
    std::string dungeonHero;
    int openLevel = 0;
    int hardOpenLevel = 0;
    int heroOpenLevel = 0;
    std::string hardShowDrop;
    std::string heroShowDrop;
    std::string showMonsters;
    std::string hardShowMonsters;
    std::string heroShowMonsters;
    int mapX = 0;
    int mapY = 0;
    std::string normalStarAwards;  ///< JSON, as is `hardStarAwards`.
    std::string hardStarAwards;

    std::string name() const { return localised("config_chapter__name__", id, _name); }
    std::string str() const { return localised("config_chapter__str__", id, _str); }
    static void describe(Members<config_chapter>& members);
};

/// A stage.
struct config_dungeon {
    int id = 0;
    std::string _name;
    std::string frameImg;
    std::string str;
    std::string showDrop;  ///< "type_id,type_id" with 0 for an item; "0" or empty for none.
    std::string dropId;
    std::string firstDropId;
    std::string monsterGroups;  ///< The waves, split by ",".
    int needEnergy = 0;
    std::string fightBackground;
    std::string defaultTuCao;  ///< Under Icons/.
    std::string storyId;
    int mapX = 0;
    int mapY = 0;
    int startStoryId = 0;
    int finishStroyId = 0;
    int add_buff_id = 0;
    std::string scene_effect;
    int clean_up_score = 0;     ///< A hard stage's tries per day.
    std::string openCondition;  ///< "1_level", or another digit and the progress needed.
    int showMonster = 0;
    int needScore = 0;
    std::string starCondition;  ///< JSON

    std::string name() const { return localised("config_dungeon__name__", id, _name); }
    static void describe(Members<config_dungeon>& members);
};

/// A stage that turns up by chance.
struct config_dungeon_random {
    int id = 0;
    std::string name;
    std::string frameImg;
    std::string str;
    std::string showDrop;
    std::string dropId;
    std::string monsterGroups;  ///< The waves, split by ",".
    int needEnergy = 0;
    std::string fightBackground;
    int mapX = 0;
    int mapY = 0;
    int add_buff_id = 0;
    std::string scene_effect;
    std::string showMonster;
    int weight = 0;

    static void describe(Members<config_dungeon_random>& members);
};

/// When a feature unlocks.
struct config_module {
    int id = 0;
    int type = 0;  ///< `lvOrId` is 1: a player level, 2: a normal stage, 3: a hard stage.
    int lvOrId = 0;
    std::string name;
    std::string _openDesc;

    std::string openDesc() const { return localised("config_module__openDesc__", id, _openDesc); }
    static void describe(Members<config_module>& members);
};

}  // namespace velmora
