#pragma once

#include "foundation/config/Row.h"

namespace velmora {

/// A floor of the tower.
struct config_babel_level {
    int id = 0;
    std::string monsterGroups;
    std::string firstDrop;
    std::string drop;
    std::string bigDrop;
    int showMonster = 0;
    std::string _name;
    std::string buffIds;
    int needScore = 0;

    std::string name() const { return localised("config_babel_level__name__", id, _name); }
    static void describe(Members<config_babel_level>& members);
};

/// A talent.
struct config_star {
    int id = 0;
    std::string _name;
    std::string icon;  ///< Under Icons/.
    int maxL = 0;
    std::string _desc;  ///< "{0}" stands for what the talent's levels add up to.
    std::string upneed;
    std::string moreAtt;  ///< JSON: the attributes that each level adds.
    std::string preStar;  ///< Split by "_".
    int position = 0;
    std::string preValue;  ///< What each level adds, as the text shows it.

    std::string name() const { return localised("config_star__name__", id, _name); }
    std::string desc() const { return localised("config_star__desc__", id, _desc); }
    static void describe(Members<config_star>& members);
};

/// A page of talents.
struct config_star_group {
    int id = 0;
    std::string _name;
    int needLevel = 0;
    int openPoint = 0;
    std::string stars;  ///< Split by ",", as is `levelExp`.
    std::string levelExp;

    std::string name() const { return localised("config_star_group__name__", id, _name); }
    static void describe(Members<config_star_group>& members);
};

/// A step of the expedition.
struct config_expedition {
    int id = 0;
    std::string data;  ///< JSON

    static void describe(Members<config_expedition>& members);
};

/// A fight of the challenge hall.
struct config_challenge_hall {
    int id = 0;
    std::string monsters;  ///< Split by ",".
    std::string awards;

    static void describe(Members<config_challenge_hall>& members);
};

/// A pit of the mine war.
struct config_kuangkeng {
    int id = 0;
    int typ = 0;  ///< Its kind.
    std::string award;
    int monster = 0;  ///< The `config_monster_group` that guards it.
    std::string _name;
    int zhandouli = 0;  ///< Recommended power.

    std::string name() const { return localised("config_kuangkeng__name__", id, _name); }
    static void describe(Members<config_kuangkeng>& members);
};

/// What the arena pays to the ranks from `start` to `end`.
struct config_arenaAward {
    int id = 0;
    int start = 0;
    int end = 0;
    std::string award;  ///< JSON, as is `weekAward`.
    std::string weekAward;
    std::string _name;
    int type = 0;

    std::string name() const { return localised("config_arenaAward__name__", id, _name); }
    static void describe(Members<config_arenaAward>& members);
};

/// An award for a place in a ranking.
struct config_rank_award {
    int id = 0;
    int type = 0;
    int value = 0;
    std::string award;  ///< JSON

    static void describe(Members<config_rank_award>& members);
};

/// The price of one more place in the line-up.
struct config_new_position_price {
    int id = 0;
    int price = 0;
    int type = 0;

    static void describe(Members<config_new_position_price>& members);
};

/// The price of a reset.
struct config_reset_point {
    int id = 0;
    int type = 0;
    int price = 0;

    static void describe(Members<config_reset_point>& members);
};

/// The rules of guilds; only row 1 is used. Every text is JSON.
struct config_guild {
    int id = 0;
    std::string juanxian;  ///< The donations on offer.
    std::string science;   ///< For each attribute {"a", "b"}, worth a + b × level.
    std::string bosses;
    std::string levels;

    JsonData science_Json() const { return _science_json.of(science); }

    static void describe(Members<config_guild>& members);

private:
    ParsedOnce _science_json;
};

}  // namespace velmora
