#pragma once

#include "foundation/config/Row.h"

namespace velmora {

/// A kind of rune, which is also its set.
struct config_runes {
    int id = 0;
    std::string _name;
    std::string icon;
    int coordinatesnum = 0;  ///< Runes to one set; 0 for none.
    std::string buff;        ///< The buff id that one set gives.
    std::string _desc;
    std::string _detailDesc;

    std::string name() const { return localised("config_runes__name__", id, _name); }
    std::string desc() const { return localised("config_runes__desc__", id, _desc); }
    std::string detailDesc() const { return localised("config_runes__detailDesc__", id, _detailDesc); }
    static void describe(Members<config_runes>& members);
};

/// Gives an attribute the number by which runes name it.
struct config_runes_att {
    int id = 0;
    std::string name;

    static void describe(Members<config_runes_att>& members);
};

/// A combination of rune kinds.
struct config_runes_coordinates {
    int id = 0;
    std::string coordinates;
    std::string levelAtts;
    std::string _desc;
    std::string _name;
    int priority = 0;

    std::string desc() const { return localised("config_runes_coordinates__desc__", id, _desc); }
    std::string name() const { return localised("config_runes_coordinates__name__", id, _name); }
    static void describe(Members<config_runes_coordinates>& members);
};

/// A level of rune divination.
struct config_runes_divine {
    int id = 0;
    std::string drop;
    int price = 0;
    int failWeight = 0;
    int upWeight = 0;
    int getRunesWeight = 0;
    int exp = 0;
    int failGiveBack = 0;

    static void describe(Members<config_runes_divine>& members);
};

/// How a rune's main attribute grows.
struct config_runes_mainAtt {
    std::string id;  ///< "star_attId"
    double star = 0;
    int attId = 0;
    double initVal = 0;
    double growVal = 0;
    double maxVal = 0;

    static void describe(Members<config_runes_mainAtt>& members);
};

/// A prefix that a rune can carry.
struct config_runes_prefixAtt {
    int id = 0;
    int attId = 0;
    std::string _name;
    double minVal = 0;
    double maxVal = 0;

    std::string name() const { return localised("config_runes_prefixAtt__name__", id, _name); }
    static void describe(Members<config_runes_prefixAtt>& members);
};

}  // namespace velmora
