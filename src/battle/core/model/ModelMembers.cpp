/*
 * Lists, class by class, the constructors, fields, properties and methods of the battle models
 * that scripts can name. Each describe function fills the Members object it is given, and the
 * VELMORA_SCRIPT_CLASS lines at the end name the classes offered. Plain members go through the
 * macros; a lambda steps in where a script needs another name, a read-only view, a choice between
 * overloads or a call that does nothing. FightRoleModel takes over the entries of StatParts, so
 * its raw stat parts and its computed stats stand side by side under different names.
 */
#include "battle/core/FightRandom.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/rules/FightUtil.h"
#include "battle/core/rules/SpecialActions.h"
#include "foundation/config/rows/ItemRows.h"
#include "platform/engine/resources/Resources.h"
#include "platform/script/ScriptClass.h"
#include "player/records/TeamGroupVO.h"

// What filters, formulas and scripts can reach of the models.
namespace velmora {
namespace {

/// The table of "rand/rand", which turns a chance into the step of a pseudo-random distribution.
JsonData prd() {
    // The text holds entries parted by semicolons, each a key and a number parted by a comma. Keys
    // stay text, so a lookup must spell the chance just as the asset does. If the asset does not
    // load, the table is an empty object.
    JsonData table = JsonData::object();
    if (const auto asset = Resources::instance().load<TextAsset>("rand/rand"))
        for (const RuleText& entry : RuleText::of(asset->text).split(';'))
            table.set(entry.piece(',', 0).text(), double{entry.piece(',', 1).toFloat()});
    // Values are read as floats and then widened, so 0.1 is held as about 0.100000001.
    return table;
}

}  // namespace

// Scripts know a member listed in these macros by its C++ spelling, so renaming one here or in its
// class also changes what scripts must write.
void FightTarget::describe(Members<FightTarget>& members) {
    members.constructor<RoleStateMachine*, int>();
    VELMORA_FIELDS(members, rsm, part);
}

void DelayUseSkill::describe(Members<DelayUseSkill>& members) {
    // The types follow the order of the constructor's parameters, which is the order in which a
    // script passes them.
    members.constructor<RoleStateMachine*, Row<config_skill_display>, float, float, FightTarget, SkillPtr>();
    VELMORA_FIELDS(members, from, csd, delTime, decreasePara, ft, fskillModel);
    VELMORA_METHODS(members, getSkillR, timeReach);
}

void CoordinateModel::describe(Members<CoordinateModel>& members) {
    VELMORA_FIELDS(members, haveParts, totalNeed, cuilian);
    // Writing config goes through setConfig rather than straight to a field, so whatever the
    // setter does also happens for scripts.
    members.property("config", &CoordinateModel::config, &CoordinateModel::setConfig);
    VELMORA_GETTERS(members, buffers, desc, addBuff);
}

void FightUtil::describe(Members<FightUtil>& members) {
    VELMORA_METHODS(members, processSpecial);
    members.method(
        "makeOneFullMatchReg", +[](std::string_view pattern) {
            // The expression is built once, when a script asks for the delegate, and moves into
            // the lambda that owns it. Each later call only tests its text, so a script that
            // checks many strings should keep the delegate.
            return Delegate<bool(std::string)>(
                [whole = makeOneFullMatchReg(pattern)](const std::string& text) { return whole.isMatch(text); });
        });
}

void BufferFT::describe(Members<BufferFT>& members) {
    VELMORA_FIELDS(members, bm, ft);
}

void BufferModel::describe(Members<BufferModel>& members) {
    members.constructor<int, Cause, int>();
    VELMORA_FIELDS(members, buffId, dus, bufferFrom, bufferAddTo, fsmm, cuilian, attType, lastTime, maxLastTime,
                   lastDamagetime, addRound, specialLastRound, specialActionTime, effect, computeEffect);
    // Only a getter is given, so a script can read the row of a buff but cannot swap it through
    // this property.
    members.property("config", [](const BufferModel& buff) { return buff._config; });
    VELMORA_GETTERS(members, buffDesc, specialAction);
    VELMORA_METHODS(members, getAtt, getValue, tickDamage, tickLifeCycle, reFreshTime, addLastRound, isTmp, isUse,
                    canAddToFrm);
}

void FightSkillModel::describe(Members<FightSkillModel>& members) {
    VELMORA_FIELDS(members, frm, codeTime);
    // Despite its name this is a property, so a script reads it without calling it.
    members.property("get_skill", [](const FightSkillModel& skill) { return skill._s; });
    VELMORA_GETTERS(members, level, skillR, buffJilv, mpMax, cd, special, target, targetNum, targetCS, skillDesc);
    VELMORA_METHODS(members, initHeroSkill, initUserSkill, initMonsterSkill, isSpecial, canUse, useSkill, tickRound,
                    getStr);
    // Scripts that build a skill still call it; there is nothing left to set up by then.
    members.method("init", [](FightSkillModel&) {});
}

void TeamModel::describe(Members<TeamModel>& members) {
    members.constructor<>();
    VELMORA_FIELDS(members, fightRoles, others, totalOthers, totalGroup, uid, oldMemberNum, lianjiTime, needScore,
                   addBuffs, moreAtt, teamStar, forgeAttEquips, guildIcon, guildScience, guildSc, myHpRecv, myGotDamage,
                   allAutoFight, initMp, currentAction, addMpNum);
    // The lambdas for these constants take no object, as the values belong to the class and not to
    // one team.
    members.property("MAX_MP_BAR", [] { return MAX_MP_BAR; });
    members.property("MAX_ACTION_BAR", [] { return MAX_ACTION_BAR; });
    // A new vector is built at each read, so a script that changes its copy leaves ADD_MP_NUM as
    // it was.
    members.property("ADD_MP_NUM", [] { return std::vector<int>(ADD_MP_NUM.begin(), ADD_MP_NUM.end()); });
    VELMORA_GETTERS(members, currentMp);
    VELMORA_METHODS(members, installStar, installForgeMore, AddTowerAtt, init, addBuffMianYi, getNextGetMp, addAction,
                    addMp, delMp, refreshMP, getTeamRealFightScore);
    // A script hands over either the guild's record or the object that a fight record keeps of it.
    members.method("installGuildIconAndScience", [](TeamModel& team, const Value& guild) {
        // getIf gives null when the value holds no object, so held must be tested before its type
        // is looked at.
        const auto* held = guild.getIf<Instance>();
        // The type is checked before objectIn asks for a TeamGroupVO. An object of some other type
        // does not stop here but goes on to the conversion below.
        if (held && held->type->isA(typeOf<TeamGroupVO>()))
            return team.installGuildIconAndScience(objectIn<TeamGroupVO>(guild));
        team.installGuildIconAndScience(fromValue<JsonData>(guild));
    });
    // Scripts may call it at every step; a side has nothing of its own to do then.
    members.method("tick", [](TeamModel&) {});
}

// These are the raw parts, with their leading underscores. A script that reads _atkR gets the
// stored number, while atkR on FightRoleModel goes through the getter with its override and its
// floor of -0.8.
void StatParts::describe(Members<StatParts>& members) {
    VELMORA_FIELDS(members, _hpMaxV, _hpMaxR, _fuwenHpMaxV, _fuwenHpMaxR, _buffHpMaxR, _atkV, _atkR, _fuwenAtkV,
                   _fuwenAtkR, _buffAtkR, _defenceV, _defenceR, _fuwenDefenceV, _fuwenDefenceR, _buffDefenceR, _speedV,
                   _speedR, _fuwenSpeedV, _fuwenSpeedR, _buffSpeedR, _hitV, _missOddsV, _missOddsR, _criOddsV,
                   _criOddsR, _criMore, _deCriV, _deCriR, _getDamageRev, _deGetDamageRev, _getReDamageRev,
                   _damageChangeHpRev, _damageReturnRev, _shieldV, _shieldR, _shieldRecvR, _effectHitR,
                   _effectEesistanceR, position, maleAtk, femaleAtk, maleDef, femaleDef);
    VELMORA_FIELDS(members, _hitR, _blockV, _blockR, _deBlockV, _deBlockR, _physicalAtkV, _physicalAtkR,
                   _physicalResistR, _physicalResistMaxR, _fireAtkV, _fireAtkR, _fireResistR, _fireResistMaxR, _iceAtkV,
                   _iceAtkR, _iceResistR, _iceResistMaxR, _thunderAtkV, _thunderAtkR, _thunderResistR,
                   _thunderResistMaxR, _chaosAtkV, _chaosAtkR, _chaosResistR, _chaosResistMaxR, _holyAtkV, _holyAtkR,
                   _holyResistR, _holyResistMaxR);
}

void FightRoleModel::describe(Members<FightRoleModel>& members) {
    using Self = FightRoleModel;
    // Brings in the entries of StatParts, so the lists below need not repeat the raw stat parts.
    members.inherit<StatParts>();
    members.constructor<>();
    VELMORA_FIELDS(members, isLeft, fightIndexId, initHp, __outSetNormalFirst, headIcon, outSetJingYing, dropItems,
                   isSummon, rsm, ownTeam, standIndex, isLeader, currentHp, currentShield, currentPosition,
                   currentRound, selectSkill, selectTarget, assistFor, is79BuffSpecialRound, is14SkillSpecialRound,
                   changeTargetNum, killTargetNum, lastRoundMyAttack, lastAddBuffToMeRount, lastAttacker,
                   lastBiggestDamager, lastDamage, lastUnderAtkRound, monsterSelectAI, lastUseSkillIndex, monsterCDAdd,
                   monsterCDChange, lastSayTime, lastSaySkillId, leaderSkill, coordinatesNow, _my_addto_my,
                   _my_addto_enermy, _my_addto_friend, _other_addto_my, _other_addto_enermy, _hp_time_buff,
                   noCrititleTime, noMissTime, isFireOne, a, b, c, d, _autoUseSkill);
    // What the builders and the buff list keep to themselves, for reading.
    members.property("_sk", [](const Self& self) { return self.selectSkill; });
    // The underscore names here have getters alone, so scripts change what lies behind them
    // through methods such as addBuffer and initRole. The object behind a shared pointer can still
    // be changed by its own members.
    members.property("_role", [](const Self& self) { return self._role; });
    members.property("_hero", [](const Self& self) { return self._hero; });
    members.property("_cm", [](const Self& self) { return self._cm; });
    members.property("_equips", [](const Self& self) { return self._equips; });
    members.property("_skills", [](const Self& self) { return self._skills; });
    members.property("_buffers", [](const Self& self) { return self._buffers; });
    members.property("_tmpBuffs", [](const Self& self) { return self._tmpBuffs; });
    members.property("_monsterLevel", [](const Self& self) { return self._monsterLevel; });
    members.property("_lastBiggestDamage", [](const Self& self) { return self._lastBiggestDamage; });
    members.property("AIUseTime", [](const Self& self) { return self.AIUseTime; });
    members.property("buffMianYi", [](const Self& self) { return self.buffMianYi; });
    members.property("buffSetDic", [](const Self& self) { return self.buffSetDic; });
    // These are computed when read, not stored. A stat such as finalAtk therefore follows a change
    // to its parts at once, and reading it in a loop repeats the work.
    VELMORA_GETTERS(members, role, hero, cm, equips, sex, level, isboss, extraType, roleHeight, buffers, tmpBuffs,
                    enermyTeam, atbNeedTime, speedBarPrecent, hpMax, hpPrecent, atkV, atkR, fuwenAtkV, buffAtkR,
                    finalAtk, defence, speedV, hpMaxWithoutFuWen, finalAtkWithoutFuWen, defenceWithoutFuWen,
                    speedVWithoutFuWen, hitV, missOddsV, missOddsR, missOdds, criOddsR, criOddsV, criMore, deCriR,
                    deCri, blockR, block, deBlockR, deBlock, getDamageRev, deGetDamageRev, getReDamageRev,
                    damageChangeHpRev, damageReturnRev, effectHitR, effectEesistanceR, shieldV, shieldR, shieldRecvR,
                    shieldMax, physicalAtk);
    // What is read may differ from what was written: after a script sets true, the getter still
    // gives false while the battle's model has isOneLine set.
    members.property("autoUseSkill", &Self::autoUseSkill, [](Self& self, bool isOn) { self._autoUseSkill = isOn; });
    // An assignment runs all of setNormalFirst, so it also saves the choice, logs it and tells the
    // observer. It does nothing for the right side, without rsm, or once a choice was set from
    // outside.
    members.property("NormalFirst", &Self::NormalFirst, &Self::setNormalFirst);

    // Pairs each public name with the field that holds its stored value. The names must match
    // those that overridden looks up, since the same string serves for both.
    const std::pair<std::string_view, double StatParts::*> elemental[] = {
        {"physicalAtkV", &Self::_physicalAtkV}, {"physicalAtkR", &Self::_physicalAtkR},
        {"fireAtkV", &Self::_fireAtkV},         {"fireAtkR", &Self::_fireAtkR},
        {"iceAtkV", &Self::_iceAtkV},           {"iceAtkR", &Self::_iceAtkR},
        {"thunderAtkV", &Self::_thunderAtkV},   {"thunderAtkR", &Self::_thunderAtkR},
        {"chaosAtkV", &Self::_chaosAtkV},       {"chaosAtkR", &Self::_chaosAtkR},
        {"holyAtkV", &Self::_holyAtkV},         {"holyAtkR", &Self::_holyAtkR}};
    // The closure copies the pair, as the array is gone once describe returns. The names are
    // literals, so the views in the copies stay valid. Reading fireAtkV thus passes _fireAtkV
    // through overridden, while _fireAtkV itself gives the stored number.
    for (const auto& stat : elemental)
        members.property(stat.first,
                         [stat](const Self& self) { return self.overridden(stat.first, self.*stat.second); });

    VELMORA_METHODS(members, initRole, initHero, initMonster, makeMonsterToJingYing, initCoordinaties, addEquipAddBuff,
                    addAtt, delAtt, initWithLua, getEquipByType, getSkills, getSkillByType, getSkillById, getAtkType,
                    getExtraType, kezhiNum, getHeadIcon, getHeadIconYuan, getRealAnimatiion, getSexAtk, getSexDef,
                    changeAttByBuff, delHp, addhp, delShield, setLastDamage, addBuffer, addBuffById, removeBuffer,
                    removeBuffById, removeOneHelpfullOrHarmfullBuff, clearAllBuffs, resetDic, addTmpBuff, cleanTmpBuff,
                    removeBuffFromTmp, getBuffCount, haveBuff, haveBuffGroup, haveHelpfulBuff, haveHarmfulBuff,
                    getBuffMianYiGaiLv, getBuffGroupLv, getBuffSpeicalAction, isXuanYun, isStopAnimation,
                    isForbidSkillAttack, isCanNotDelActBar, isUnderTaunt, getColorMatrix, tick_atbPosition,
                    changeAtbPrecent, addActBar, nextRound, getRoleKey, getdps, getLiveTime);
    // Dereferences rsm without a test, so a script may call this only after the fighter has its
    // state machine.
    members.method("showInit", [](Self& self) { showInit(*self.rsm); });
    // A hero's gear and sets come with its record, so what a caller hands in besides is not used.
    members.method("initHero", [](Self& self, std::shared_ptr<UserHeroVO> hero, std::span<const Value>) {
        // Only the hero is passed on. This form takes any number of further arguments, and the one
        // in the list above takes none.
        self.initHero(std::move(hero));
    });
    // The model's part of a step: nothing of its own moves with time.
    members.method("tick", [](Self&, float) {});
    // The two forms of rand are told apart by their arguments: none gives unit(), and a range
    // gives below(range). Both draw from the generator of the fighter's battle when it has one.
    members.method("rand", [](Self& self) { return self.rand(); });
    members.method("rand", [](Self& self, int range) { return self.rand(range); });
    // mt_rand needs no fighter and draws from FightRandom::current() even during a battle. A
    // script that swaps it for rand may therefore draw from another generator and shift the
    // sequence of later draws.
    members.method(
        "mt_rand", +[] { return FightRandom::current().unit(); });
    members.method(
        "mt_rand", +[](int range) { return FightRandom::current().below(range); });
    // Writing the seed restarts the current generator for everyone who draws from it, including
    // rand on a fighter without rsm.
    members.property(
        "MTseed", [] { return FightRandom::current().seed(); }, [](int seed) { FightRandom::current().reseed(seed); });
    // The table is parsed anew at each read, so a script with many chances to look up should read
    // it once and keep it.
    members.property("prd", [] { return prd(); });

    // Scripts written for the developers' builds still call these.
    members.method("getSkillDps", [](Self& self, const Value&) { return self.getdps(); });
    // The span takes whatever arguments a script passes, so these calls succeed with any number of
    // them and return nothing.
    for (const std::string_view name : {"logStack", "saveAndCleanStack", "cleanSB"})
        members.method(name, [](Self&, std::span<const Value>) {});
}

// StatParts is not in this list; its members come to scripts through FightRoleModel, which
// inherits them. A class added here needs its members described as well, or scripts have nothing
// to reach on it.
VELMORA_SCRIPT_CLASS(AtkType);
VELMORA_SCRIPT_CLASS(SkillType);
VELMORA_SCRIPT_CLASS(BufferModel);
VELMORA_SCRIPT_CLASS(CoordinateModel);
VELMORA_SCRIPT_CLASS(DelayUseSkill);
VELMORA_SCRIPT_CLASS(FightRoleModel);
VELMORA_SCRIPT_CLASS(FightSkillModel);
VELMORA_SCRIPT_CLASS(FightTarget);
VELMORA_SCRIPT_CLASS(FightUtil);
VELMORA_SCRIPT_CLASS(TeamModel);

}  // namespace velmora
