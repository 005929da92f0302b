#pragma once

#include "foundation/config/Row.h"

namespace velmora {

/// A kind of item.
struct config_item {
    int id = 0;
    std::string _name;
    std::string icon;  ///< Under Icons/.
    int rank = 0;
    int type = 0;
    std::string _str;
    std::string drops;  ///< Split by ",".
    int useDrops = 0;
    int useCount = 0;
    int page = 0;  ///< Its page of the bag.
    std::string _str1;

    std::string name() const { return localised("config_item__name__", id, _name); }
    std::string str() const { return localised("config_item__str__", id, _str); }
    std::string str1() const { return localised("config_item__str1__", id, _str1); }
    bool isShard() const { return page % 10 == 2; }
    bool isMaterial() const { return page % 10 == 3; }
    /// Whether the bag flags a stack that is large enough to use.
    bool isFlagged() const { return page >= 10; }
    static void describe(Members<config_item>& members);
};

/// A kind of equipment, or of skin, hair or face.
struct config_equip {
    int id = 0;
    int lv = 0;
    std::string _name;
    std::string _str;
    int rank = 0;
    int sex = 0;
    std::string icon;  ///< Under Icons/.
    std::string maleRes;
    std::string femaleRes;
    std::string hideRes;  ///< Body parts that it hides, split by ",".
    int type = 0;         ///< 4 head, 5 top, 6 legs, 7 weapon, 8 and 9 rings.
    int detailType = 0;   ///< A weapon's class, which becomes its bearer's.
    std::string atkSpeedStr;
    int weight = 0;
    int price = 0;
    int upID = 0;
    int skillID = 0;
    int score = 0;
    std::string buffMianYi;  ///< Resistances, "pattern_chance", split by ",".
    int lvMax = 0;
    std::string showDrop;
    int dropId = 0;
    std::string addStarIds;
    std::string addBuff;
    int coordinatesId = 0;  ///< The row that stands for this kind in sets; 0 for none.
    std::string evolveCS;
    std::string levelMoreAtt;
    std::string forgeAtt;  ///< JSON: the attributes that forging adds.
    int exp = 0;           ///< What it gives when fed to another piece.
    std::string attId;     ///< Split by ";"; each begins with a `config_equip_att` row and ",".
    std::string randomAttId;
    int randomNum = 0;
    std::string diamondAttid;
    std::string resonateIds;  ///< Split by ",".
    int gemNum = 0;           ///< Sockets.

    std::string name() const { return localised("config_equip__name__", id, _name); }
    std::string str() const { return localised("config_equip__str__", id, _str); }
    /// The main character's equipment is cut for a man, a woman or either; heroes have their own.
    bool isForHeroes() const { return sex == 3; }
    static void describe(Members<config_equip>& members);
};

/// An attribute that a piece can roll.
struct config_equip_att {
    int id = 0;
    std::string name;  ///< A column of `config_att`.
    double min = 0;
    double max = 0;
    int mode = 0;  ///< Strengthening scales it by 1: `config_level::eg1`, 2: `eg2`.
    double value = 0;
    int weight = 0;

    static void describe(Members<config_equip_att>& members);
};

/// The price of a strengthening step: up to four items, and gold.
struct config_strength {
    int id = 0;
    std::string itemID1;
    int count1 = 0;
    std::string itemID2;
    int count2 = 0;
    std::string itemID3;
    int count3 = 0;
    std::string itemID4;
    int count4 = 0;
    int needMoney = 0;

    static void describe(Members<config_strength>& members);
};

/// The price of one more star on a piece.
struct config_addStar {
    int id = 0;
    int coin = 0;
    int itemId = 0;
    int itemCount = 0;
    double addAtt = 0;

    static void describe(Members<config_addStar>& members);
};

/// A set of equipment.
struct config_coordinates {
    int id = 0;
    std::string coordinates;  ///< The members' `config_equip::coordinatesId`, split by ",".
    std::string buffers;
    std::string _name;
    std::string _desc;
    std::string addBuff;

    std::string name() const { return localised("config_coordinates__name__", id, _name); }
    std::string desc() const { return localised("config_coordinates__desc__", id, _desc); }
    static void describe(Members<config_coordinates>& members);
};

/// A recipe of the forge.
struct config_forge {
    int id = 0;
    int itemId = 0;
    std::string itemCount;  ///< Split by ",".
    std::string smallGameIds;
    int lv = 0;
    int star = 0;

    static void describe(Members<config_forge>& members);
};

/// A kind of gem.
struct config_gem {
    int id = 0;
    std::string att;  ///< JSON: for each attribute, its values by gem level.
    int type = 0;
    std::string _name;      ///< A format; {0} is the level.
    std::string composeSR;  ///< Split by ",".
    std::string icon;

    std::string name() const { return localised("config_gem__name__", id, _name); }
    static void describe(Members<config_gem>& members);
};

/// A loot table. The text columns are lists that run in step.
struct config_drop {
    int id = 0;
    int weightType = 0;
    std::string dropType;
    std::string dropId;
    std::string minCount;
    std::string maxCount;
    std::string weight;
    std::string stars;
    std::string evolves;
    int lv = 0;
    std::string position;
    std::string color;

    static void describe(Members<config_drop>& members);
};

/// An entry of the equipment handbook.
struct config_collection_handbook {
    int id = 0;
    int need_equip_id = 0;

    static void describe(Members<config_collection_handbook>& members);
};

/// A group of handbook entries, and the buff for completing it.
struct config_code_map {
    int id = 0;
    int level = 0;
    std::string need_collection_handbook_id;
    std::string open_need_item_count;
    int add_buff = 0;
    std::string name;
    std::string desc;
    int priority = 0;
    std::string icon;  ///< Under Icons/.

    static void describe(Members<config_code_map>& members);
};

}  // namespace velmora
