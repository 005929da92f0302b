#pragma once

#include "foundation/config/Row.h"

namespace velmora {

/// A skill of a hero, a monster or the main character.
struct config_skill {
    int id = 0;
    std::string _name;
    int type = 0;  ///< 4 is a leader's skill.
    std::string action;
    int target = 0;  ///< 0 self, 1 own side, 2 the enemy.
    int targetNum = 0;
    double cd = 0;  ///< In rounds.
    int group = 0;  ///< For the main character, the weapon class that can use it.
    int level = 0;
    std::string displayId;  ///< "seconds_display,seconds_display"
    double decreasePara = 0;
    int mpMax = 0;     ///< The MP it costs.
    std::string icon;  ///< Under Icons/.
    std::string _str;  ///< JSON with "skill_desc" and "skill_level".
    int decreaseType = 0;
    int needPoint = 0;
    int needCoin = 0;
    int openLevel = 0;
    std::string _lvDesc;
    std::string lockDesc;
    std::string levelMore;     ///< JSON, one entry for each level step.
    std::string passiveAttId;  ///< JSON with "baseAtt" and "buffs".
    int skillRange = 0;
    std::string special;
    std::string targetCS;
    std::string condition;  ///< Split by ";".
    std::string time_buffAdd;
    std::string time_buffDel;
    std::string second_condition;
    std::string second_target;
    std::string second_buff;
    std::string second_damage;
    std::string second_atbBar;

    std::string name() const { return localised("config_skill__name__", id, _name); }
    std::string str() const { return localised("config_skill__str__", id, _str); }
    std::string lvDesc() const { return localised("config_skill__lvDesc__", id, _lvDesc); }
    JsonData levelMore_Json() const { return _levelMore_json.of(levelMore); }
    JsonData passiveAttId_Json() const { return _passiveAttId_json.of(passiveAttId); }
    static void describe(Members<config_skill>& members);

private:
    ParsedOnce _levelMore_json, _passiveAttId_json;
};

/// One blow of a skill: its damage rule, effects and sounds.
struct config_skill_display {
    int id = 0;
    int positionType = 0;
    std::string effectName;  ///< A skeleton under SpineRes/effects/, as is `underAttackEffect`.
    double x = 0;
    double y = 0;
    double timeDelay = 0;
    std::string underAttackEffect;
    int damageId = 0;
    std::string label_damageId;
    std::string flyEffect;  ///< A skeleton under SpineRes/FlyEffects/.
    int flySpeed = 0;
    std::string fullScreenSoundEffect;  ///< Under sound/effects/, like the other sounds.
    std::string underAttackSoundEffect;
    std::string flyEffectSoundEffect;
    int underAttackEffect_y = 0;

    static void describe(Members<config_skill_display>& members);
};

/// A lasting effect on a fighter.
struct config_buff {
    int id = 0;
    std::string _name;
    std::string icon;
    double lastTime = 0;  ///< How long it lasts.
    double computeTime = 0;
    int damageId = 0;    ///< The damage rule of each tick.
    std::string attId;   ///< JSON: attributes added.
    std::string setAtt;  ///< JSON: attributes overridden.
    int changeState = 0;
    std::string effect;         ///< A skeleton under SpineRes/buffs/, shown throughout.
    std::string computeEffect;  ///< Likewise, played once per tick.
    int moduleColor = 0;
    std::string debuffIds;
    int group = 0;
    std::string _desc;
    int bone = 0;
    int clearAtEnd = 0;  ///< Despite the name, 1 keeps it on when a fight ends.
    std::string specialAction;
    std::string _buffText;
    int noComputeAtStart = 0;
    int disappear = 0;
    int type = 0;
    int superPose = 0;
    int front = 0;

    std::string name() const { return localised("config_buff__name__", id, _name); }
    std::string desc() const { return localised("config_buff__desc__", id, _desc); }
    std::string buffText() const { return localised("config_buff__buffText__", id, _buffText); }
    JsonData attId_Json() const { return _attId_json.of(attId); }
    JsonData setAtt_Json() const { return _setAtt_json.of(setAtt); }
    static void describe(Members<config_buff>& members);

private:
    ParsedOnce _attId_json, _setAtt_json;
};

/// What one hit or tick does.
struct config_damage {
    int id = 0;
    int type = 0;
    int dexUse = 0;
    int defenceUse = 0;
    int critUse = 0;
    std::string addBuff;  ///< Entries split by ",", each beginning "buff_".
    std::string addXiXue;
    double moreDex = 0;
    double moreCri = 0;
    int noDamage = 0;
    int skillAtkV = 0;
    double skillAtkR = 0;
    std::string addBuffToMe;  ///< "1:entries" for the attacker, "2:entries" for its team; split by ";".
    std::string moreDamage;
    std::string condition;
    std::string buffChange;
    std::string actionBarChange;

    static void describe(Members<config_damage>& members);
};

/// Buffs that hold for a whole fight.
struct config_add_buff {
    int id = 0;
    std::string my_buffs;
    std::string enemy_buffs;
    std::string effect_desc;
    std::string my_buff_mianyi;  ///< Resistances, "pattern_chance".

    static void describe(Members<config_add_buff>& members);
};

}  // namespace velmora
