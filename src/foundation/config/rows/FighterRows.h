#pragma once

#include "foundation/config/Row.h"

namespace velmora {

namespace growth {
struct StarSteps;
struct EvolveGrades;
}  // namespace growth

/// A block of attributes: a monster's base values, or any sum of bonuses. V is an amount and R a ratio.
struct config_att {
    int id = 0;
    double hpMaxV = 0;
    double hpMaxR = 0;
    double criOddsV = 0;
    double missOddsV = 0;
    double damageChangeHpRev = 0;
    double skillActionPlayRev = 0;
    double getDamageRev = 0;
    double damageReturnRev = 0;
    double getReDamageRev = 0;
    std::string str;
    double shieldV = 0;
    double shieldR = 0;
    double shieldRecvR = 0;
    double atkV = 0;
    double atkR = 0;
    double speedV = 0;
    double criMore = 0;
    double effectHitR = 0;
    double effectEesistanceR = 0;
    double deGetDamageRev = 0;
    double hitV = 0;
    double defenceV = 0;
    double defenceR = 0;
    double blockV = 0;
    double deBlockV = 0;
    double speedR = 0;
    double deCriV = 0;
    double criOddsR = 0;
    double hitR = 0;
    double deBlockR = 0;
    double deCriR = 0;
    double missOddsR = 0;
    double blockR = 0;
    double position = 0;
    double maleAtk = 0;
    double femaleAtk = 0;
    double maleDef = 0;
    double femaleDef = 0;

    static void describe(Members<config_att>& members);
};

/// How the main character or a hero grows. Every column is JSON text.
struct GrowthColumns {
    std::string attid;     ///< {"baseAtt": attributes, "grow": names that scale with `config_level::hg`}
    std::string growth;    ///< By star step, "s0" to "s4.9": increments, "star_" ratios and "num" shards.
    std::string advanced;  ///< A list of {"lv": evolve grade, "rune": five entries, "att"}.
    std::string sublimation;
    std::string sublimationAtt;  ///< What one sublimation point adds to each attribute.
    std::string breakThrough;    ///< A list by grade; "att" is gained once per level.

    JsonData attid_Json() const { return _attid_json.of(attid); }
    JsonData growth_Json() const { return _growth_json.of(growth); }
    JsonData advanced_Json() const { return _advanced_json.of(advanced); }
    JsonData sublimation_Json() const { return _sublimation_json.of(sublimation); }
    JsonData sublimationAtt_Json() const { return _sublimationAtt_json.of(sublimationAtt); }
    JsonData breakThrough_Json() const { return _breakThrough_json.of(breakThrough); }
    static void describe(Members<GrowthColumns>& members);

    /// The `growth` column's star steps, laid out for summing.
    KeptOnce<growth::StarSteps> starSteps;
    /// The `advanced` column's grades, laid out for finding one.
    KeptOnce<growth::EvolveGrades> evolveGrades;

private:
    ParsedOnce _attid_json, _growth_json, _advanced_json, _sublimation_json, _sublimationAtt_json, _breakThrough_json;
};

/// The main character; only row 1 is used.
struct config_role : GrowthColumns {
    int id = 0;
    int skillBookId = 0;

    static void describe(Members<config_role>& members);
};

/// A hero that can be collected.
struct config_hero : GrowthColumns {
    int id = 0;
    std::string _name;
    std::string _desc;
    int initialStar = 0;
    int chipId = 0;  ///< The item that is a shard of this hero.
    int fragment = 0;
    std::string skills;  ///< Skill ids, "1,2".
    std::string model;   ///< "figure/skeleton"; the figure also chooses the sounds.
    double modelScale = 0;
    double effectScale = 0;
    double bufferScale = 0;
    int hpHeight = 0;  ///< Where bars and markers hang above the feet.
    int constellation = 0;
    std::string _recommend;
    int extraType = 0;
    int rank = 0;
    int sex = 0;
    int attrType = 0;  ///< 1 to 6: physical, fire, ice, thunder, chaos, holy.
    int skillbookId = 0;
    std::string _recommendRunes;
    std::string _stroy;
    std::string nengli;  ///< Four ability ratings, "3,5,2,4".

    std::string name() const { return localised("config_hero__name__", id, _name); }
    std::string desc() const { return localised("config_hero__desc__", id, _desc); }
    std::string recommend() const { return localised("config_hero__recommend__", id, _recommend); }
    std::string recommendRunes() const { return localised("config_hero__recommendRunes__", id, _recommendRunes); }
    std::string stroy() const { return localised("config_hero__stroy__", id, _stroy); }
    static void describe(Members<config_hero>& members);
};

/// A bond: heroes who gain buffs when all of them fight together.
struct config_hero_relationship {
    int id = 0;
    std::string heroIds;  ///< "1001,1002"
    std::string _name;
    std::string desc;
    std::string atts;  ///< Each hero's buff ids in turn, "1,2;3".

    std::string name() const { return localised("config_hero_relationship__name__", id, _name); }
    static void describe(Members<config_hero_relationship>& members);
};

/// A kind of monster.
struct config_monster {
    int id = 0;
    std::string _name;
    std::string _desc;
    std::string model;  ///< "figure/skeleton"; the figure also chooses the sounds.
    int attId = 0;      ///< Its `config_att` row at level 1.
    double modelScale = 0;
    double effectScale = 0;
    std::string AIIds;       ///< `config_monsterAI` rows, "1,2".
    std::string buffMianYi;  ///< Buffs it resists.
    int isboss = 0;
    std::string bossParts;
    std::string icon;  ///< Under Icons/.
    std::string color;
    int dropWeight = 0;
    std::string say;  ///< Lines of speech, split by ";".
    int size = 0;     ///< How high above the feet hit effects land.
    double bufferScale = 0;
    int aiType = 0;
    std::string key_buffAdd;
    std::string key_buffDel;
    std::string addBuff;
    std::string initBuff;
    int hpHeight = 0;  ///< Where bars and markers hang above the feet.
    std::string frame;
    std::string halfIcon;
    int summonLevel = 0;
    int level = 0;
    int sex = 0;
    int atkType = 0;

    std::string name() const { return localised("config_monster__name__", id, _name); }
    std::string desc() const { return localised("config_monster__desc__", id, _desc); }
    static void describe(Members<config_monster>& members);
};

/// One thing a monster may do on its turn.
struct config_monsterAI {
    int id = 0;
    std::string desc;
    std::string condition;  ///< Split by ";", each into parts by "_".
    int maxNumber = 0;
    int skillId = 0;
    int weight = 0;
    std::string bossParts;
    std::string target;

    static void describe(Members<config_monsterAI>& members);
};

/// One wave of monsters.
struct config_monster_group {
    int id = 0;
    std::string monsterId;  ///< "101,102"
    std::string levels;     ///< In step with `monsterId`.

    static void describe(Members<config_monster_group>& members);
};

/// A ready-made look for a main character; the parts are `config_equip` rows.
struct config_random_role {
    int id = 0;
    int sex = 0;
    int weapon = 0;
    int head = 0;
    int top = 0;
    int down = 0;
    int hair = 0;
    int face = 0;
    int skin = 0;
    std::string str;

    static void describe(Members<config_random_role>& members);
};

}  // namespace velmora
