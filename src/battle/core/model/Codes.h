#pragma once

#include "platform/base/EnumNames.h"

// The numbers by which the configuration tables name the fight's rules.
namespace velmora {

/// A fighter's element. Physical is 1 and has no name.
enum class AtkType { UNKNOW = 0, FIRE = 2, ICE, THUNDER, CHAOS, HOLY };
VELMORA_ENUM_NAMES(AtkType, UNKNOW, FIRE, ICE, THUNDER, CHAOS, HOLY);

/// `config_skill::type`. A "defence" skill is a hero's leader skill.
enum class SkillType { NORMAL_SKILL = 1, ACTIVE_SKILL, PASSIVE_SKILL, DEFENCE_SKILL };
VELMORA_ENUM_NAMES(SkillType, NORMAL_SKILL, ACTIVE_SKILL, PASSIVE_SKILL, DEFENCE_SKILL);

/// `config_skill::target`.
enum class SkillTarget { Self, OwnSide, OtherSide };
/// `config_skill::targetNum`.
enum class SkillSpread { One = 1, AllAtOnce, AllInTurn };

/// Where a block of attributes comes from; each source has its own place in the sums.
enum class AttSource { Base, Rune, Buff };

/// `config_buff::type`.
enum class BuffKind { Harmful, Helpful };

/// `config_buff::changeState`.
enum class BuffStateChange {
    StopAction = 101,
    ForbidSkillAttack,
    UnderTaunt,
    StopActionAndAnimation,
    CantNotBeChangeActBar,
};

/// Feats that the campaign asks about, as bits of `FightSceneModel::special`.
enum class FightFeat { WeakenedBoss = 1, DAMAGE_BOSS_BY_HPMAX = 2, CleansedCurse = 4, CutBossHealing = 8 };

/// The first field of a skill's special text. The comments give the fields after it.
enum class SkillSpecial {
    ACTION_AGAIN = 1,
    OTHER_GET_DAMAGE = 2,       ///< fraction
    CHANGE_ATB_BAR = 3,         ///< fraction
    ATTACK_ONCE_AGAIN = 4,      ///< chance[_limit]
    USE_HP_GET_MP = 5,          ///< cost;mp
    LESS_HP_MORE_DAMAGE = 6,    ///< factor;cost
    LESS_HP_MORE_ATK_TIME = 7,  ///< hpLostPerRun
    MULTIPLE_TO_SINGLE = 8,     ///< runs
    GET_MORE_MEMBER = 9,        ///< left to scripts
    THIS_SKILL_XIXUE_TO_ALL_MEMBER = 10,
    CHANGE_ATB_BAR_AND_ADD_BUFF = 11,         ///< fraction_buff
    ATTACK_ADD_BUFF_TIME = 12,                ///< chance_groupPattern_rounds
    CHANGE_TARGET_SKILL_CD = 13,              ///< rounds
    I_ATTACK_TEAMMEMBER_NORMAL_ATK_TOO = 14,  ///< teammates
};

/// The first field of a buff's special action. The comments give the fields after it; "who" is a `RoleGroup`.
enum class BuffSpecialAction {
    MISS_ADD_BUFF = 1,                      ///< buff[_who[_heroType]]
    CRITICAL_XIXUE = 2,                     ///< ratio
    ADDBUFF_MOREBUFF = 3,                   ///< groupPattern;buff
    SKILL_HALF_MP = 5,                      ///< chance
    LESSHP_MOREATK = 6,                     ///< perPercentLost
    HPTOZERO_BACKTOONE = 7,                 ///< chance
    KILL_GET_N_MP = 9,                      ///< mp
    KILL_GET_N_HP = 10,                     ///< ratio
    UNDER_CRITICAL_N_SHIELD = 11,           ///< ratio
    ATTACK_CRITICAL_SUER = 12,              ///< threshold
    ROUND_START_GET_MP = 13,                ///< chance;mp;maxTimes
    FIGHT_START_ADD_BUFF = 14,              ///< buff, or who_filter_buff
    ROUND_END_ACTION_AGAIN = 15,            ///< chance
    ATTACK_LESS_HP_MORE_DAMAGE = 16,        ///< mode;threshold;bonus
    CRITICAL_BUFF_MORE_DAMAGE = 17,         ///< groupPattern;bonus
    KILL_ENERMY_HURT_OTHER = 18,            ///< ratio
    ROUND_END_GET_BUFF = 19,                ///< chance;buff[;count]
    ATTACK_GET_MP = 20,                     ///< chance;mp
    CRITICAL_MORE_DAMAGE = 21,              ///< chance;bonus
    ROUND_START_LESS_HP_ADD_HP = 22,        ///< threshold;ratio
    UNDER_ATTACK_ADD_BUFF = 23,             ///< chance_buff_who
    KILL_ENERMY_ACTION_AGAIN = 24,          ///< chance
    HP_MORE_THAN_NO_DIE = 25,               ///< threshold
    ROUND_START_SHIELD_LESS_ADD = 26,       ///< threshold;ratio
    ATTACK_DEL_ENERMY_MP = 27,              ///< chance;mp
    ROUND_START_ADD_BUFF = 28,              ///< buff[_everyRounds]
    ATTACK_CRITICAL_MY_HP_LOW = 29,         ///< threshold
    CHANGE_TARGET_MORE_ATK = 30,            ///< perChange
    LESS_GETDAMAGEREV_WHEN_HAVE_BUFF = 31,  ///< buffPattern;amount
    HAVE_BUFF_CRITICAL_SURE = 32,           ///< groupPattern
    KILL_ONE_ADD_ATTR = 33,                 ///< perKill
    GET_DAMAGE_FOR_MEMBER = 34,             ///< fraction; with more fields, the whole hit
    IS_UNDER_MEIHUO = 35,                   ///< (charmed)
    ATTACK_GAILV_ADD_BUFF = 36,             ///< kind;buffList
    LINK_ALL_MEMBER = 37,
    BUFF_CAN_MOVE_TO_HP_MIN = 38,
    TEAMMEMEBER_NORMAL_ATK_I_ACTION = 39,         ///< chance_fraction
    GET_DAMAGE_FOR_ONE_MEMBER = 40,               ///< fraction
    SKILL_ATTACK_BUFF_MORE_DAMAGE = 41,           ///< unused_skill_bonus
    UNDER_ATTACK_DAMAGE_ENERMY_WITH_EFFECT = 42,  ///< ratio_chance_height_effect
    ATTACK_BUFF_ACT_ADD = 43,                     ///< buffPattern_who_fraction
    KILL_ADD_BUFF = 44,                           ///< who_buff
    ATTACK_MORE_DAMAGE = 45,                      ///< bonus
    LESS_HP_TARGET_LESS_MISS = 46,                ///< threshold_amount_mode
    UNDER_CURE_ADD_BUFF = 47,                     ///< who_buff
    LESS_HP_MORE_MISS = 48,                       ///< perPercentLost_limit
    MISS_ACT_BAR_CHANGE = 49,                     ///< who_fraction
    BUFF_CHANGE_SKILL_MP = 50,                    ///< mp
    ATTACK_BUFF_TRANS_TO_TARGET = 51,             ///< kind_keptBuff
    GETDAMAGEREV_CHANGE_WITH_ROLE = 52,           ///< who_filter_amount
    HP_CHANGE_PATH_TARGET_ADD_BUFF = 53,          ///< threshold_who_buff
    HP_ADD_TARGET_ADD_BUFF = 54,                  ///< who_buff
    DEBUFF_DAMAGE_ADD = 55,                       ///< bonus
    FIGHT_START_MP_CHANGE = 56,                   ///< mp
    ATTACK_TYPE_MORE_DAMAGE = 57,                 ///< skillType_bonus
    ATTACK_TYPE_ADD_BUFF = 58,                    ///< skillType_buff[_chance]
    MISS_RECOVER_HP = 59,                         ///< ratio
    BLOCK_ACTION_IMMEDITALY = 60,                 ///< chance
    UNDER_ATTACK_GAILV_DELETE_DAMAGE = 61,        ///< chance_fraction
    MORE_DIE_MEMBER_MORE_BUFFER = 62,             ///< buff
    FIGHT_START_MP_CHANGE_MORE = 63,              ///< mp_chance_moreMp
    ATTACK_ENEMY_HURT_OTHER = 64,                 ///< ratio[_count]
    KILL_GET_N_MP_AND_GAILV_M_MP = 65,            ///< mp_chance_moreMp
    ATTACK_BUFF_MORE_DAMAGE = 66,                 ///< buffPattern;bonus_remove
    ATTACK_IHAVE_BUFF_MORE_DAMAGE = 67,           ///< bonus_remove
    USE_MP_CHANGE_ZONE = 68,                      ///< chance
    SUMMON_CHECK_MEMBER_BUFF_ADD_BUFF = 69,       ///< buff
    FIGHT_START_HAVE_ROLE_GET_BUFF = 70,          ///< unused_filter_buff
    ATTACK_MORE_TO_TARGET_HAVE_SHIELD = 71,       ///< bonus
    UNDER_NORMAL_ATK_GET_CURE = 72,               ///< ratio
    DIE_ADD_BUFF_TO_SOME_ONE = 73,                ///< who_filter_buff
    DIE_CHANGE_MP = 74,                           ///< side_mp
    SOME_BODY_BUFF_OR_MP_CHANGE_MY_ATT = 75,      ///< source_attribute_perCount_side[_buff]
    UNDER_ATTACK_ATTACK_BACK = 76,                ///< chance
    FIGHT_START_ADD_BUFF_SECOND = 77,             ///< who_filter_buff
    LESSHP_MORESPEED = 78,                        ///< perPercentLost
    ALL_BUFF_REMOVED_RETURN_ATTACK = 79,
    LESS_TARGET_MORE_DAMAGE = 80,
    DELETE_SKILL_CD = 81,                      ///< rounds
    SKY_POWER_START_MORE_MP = 82,              ///< left to scripts
    UNDER_ATTACK_GAILV_FANTAN = 997,           ///< chance;fraction
    TEAMMEMBER_NORMAL_ATK_I_NORMAL_ATK = 999,  ///< chance
};

/// Which fighters a rule means, seen from the one that it belongs to.
enum class RoleGroup { Self = 1, OwnTeam, Other, OtherTeam, OwnHeroesOfType, Everybody };

}  // namespace velmora
