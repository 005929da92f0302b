/*
 * Sets out under which names scripts reach the machines, their states and transitions, the fight's
 * model and the battle. Each describe fills a list of members for its class, and a derived class
 * first takes over those of its base. Where the signature that a script calls differs from the C++
 * one, a small lambda stands between them, dropping arguments, building a hit from its parts or
 * passing the call on to a free function or the observer. The names are plain strings, so renaming
 * a C++ member does not rename it for scripts, while changing a string breaks the scripts that use
 * it.
 */
#include "battle/core/AnimationLengths.h"
#include "battle/core/Battle.h"
#include "battle/core/EffectPaths.h"
#include "battle/core/machine/RoleStates.h"
#include "battle/core/model/SpareBlocks.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/record/FightStatus.h"
#include "battle/core/rules/Effects.h"
#include "battle/core/rules/SpecialActions.h"
#include "battle/core/rules/Targets.h"
#include "platform/script/ScriptClass.h"

// What filters and scripts can reach of the battle and of the fighters in it.
namespace velmora {
namespace {

using Fighter = RoleStateMachine;
using Display = Row<config_skill_display>;

// Gathers the loose arguments of a script call into the one shared object that the fighter's
// methods take. The object and its reference count share a single block, which comes from
// SpareAllocator.
Cause hitOf(Fighter* from, Display csd, float delay, float decrease, FightTarget ft, SkillPtr skill) {
    return std::allocate_shared<DelayUseSkill>(SpareAllocator<DelayUseSkill>(), from, std::move(csd), delay, decrease,
                                               std::move(ft), std::move(skill));
}

}  // namespace

void AbsTranslation::describe(Members<AbsTranslation>& members) {
    // Writing goes through the setter, which also forgets the state found for the old name.
    // Setting the string alone would let the transition go on leading there until the next rename.
    members.property("targetStateName", &AbsTranslation::targetStateName, &AbsTranslation::setTargetStateName);
    VELMORA_METHODS(members, tick);
}

void AbsState::describe(Members<AbsState>& members) {
    // The name is handed out as a copy and set through rename, so that the machine gets a new
    // names stamp and its transitions look their targets up again.
    members.property(
        "name", [](const AbsState& state) { return state.name(); },
        [](AbsState& state, std::string name) { state.rename(std::move(name)); });
    VELMORA_GETTERS(members, machine);
    VELMORA_METHODS(members, addTranslation, removeTranslation, tick, onEnter, onExit);
}

// Scripts change the state by name through translateTo. The protected changeTo stays out, as it
// takes a state without checking that it belongs to the machine.
void AbsMachine::describe(Members<AbsMachine>& members) {
    VELMORA_GETTERS(members, getCurrentState, prevState);
    VELMORA_METHODS(members, getState, tick, translateTo);
}

void RoleState_SkillEnd::describe(Members<RoleState_SkillEnd>& members) {
    members.inherit<AbsState>();
    VELMORA_FIELDS(members, skillEndFinish);
}

void RoleState_SkillAttack::describe(Members<RoleState_SkillAttack>& members) {
    members.inherit<AbsState>();
    VELMORA_FIELDS(members, attackFinished, targets, totalDamage);
    // Calls a function instead of binding a value, and needs no state object, since the length
    // does not belong to a single attack.
    members.property("role_ani_time", [] { return animationLengths::role_ani_time(); });
    members.method("getEffectConfigs", &getEffectConfigs);
    members.property("_effectConfigs", [] { return effectConfigsRead(); });
    VELMORA_METHODS(members, getTargets, pause, setScale);
}

void RoleState_NormalAttack::describe(Members<RoleState_NormalAttack>& members) {
    members.inherit<AbsState>();
    VELMORA_METHODS(members, getTargets);
}

void RoleStateMachine::describe(Members<RoleStateMachine>& members) {
    // So that scripts see these states as what they are.
    typeOf<RoleState_Wait>();
    typeOf<RoleState_SelectSkill>();
    typeOf<RoleState_SkillAttack>();
    typeOf<RoleState_SkillEnd>();
    typeOf<RoleState_Die>();
    typeOf<RoleState_Win>();
    typeOf<RoleState_Looping>();
    typeOf<RoleState_Runing>();

    members.inherit<AbsMachine>();
    VELMORA_FIELDS(members, frm, fixPosition, sa, roleView, nosf, tickTimeTotal);
    VELMORA_GETTERS(members, roleModel, dusCount);
    // The address makes this the very battle that the fighter is in, and not a copy of it.
    members.property("fsvl", [](Fighter& self) { return &self.battle; });
    members.property("pause", &Fighter::isPaused, &Fighter::setPause);
    // A second name for initRole, which is also bound under its own name below.
    members.method("initMonster", &Fighter::initRole);
    // The frame's flags only concern drawing, which the scene does after its steps.
    members.method("tick", [](Fighter& self, float delTime, bool, float) { self.tick(delTime); });
    VELMORA_METHODS(members, initRole, isDie, isWait, isLooping, getTeammate, getEnermys, backToFixPosition,
                    attackerPos, lessAttackerPos, initRes, roundStart, roundEnd, ActionAgain, clearDus, doBuff,
                    computeBuffLifeCycle, playUnderAttackSound);
    // What a choosing hook counts and picks from, in one call rather than one for each enemy. The list is handed over
    // as it is made, and its room is kept for the next.
    members.method("livingEnemies", [](const Fighter& self) -> const Fighters& {
        // One list serves every fighter on the thread. The next call clears and refills it,
        // whichever fighter it is made on, so C++ code must not hold on to the reference.
        thread_local Fighters enemies;
        enemies.clear();
        std::ranges::copy_if(self.getEnermys(), std::back_inserter(enemies), [](auto* one) { return !one->isDie(); });
        return enemies;
    });

    members.method("delayTimeUseSkill",
                   [](Fighter& self, Fighter* from, Display csd, float delay, float decrease, FightTarget ft,
                      SkillPtr skill) { self.delayTimeUseSkill(hitOf(from, csd, delay, decrease, ft, skill)); });
    // Unlike delayTimeUseSkill, this passes the hit itself and not its shared pointer. The
    // temporary pointer keeps the hit alive until the call has returned.
    members.method("playFullScreenScreen",
                   [](Fighter& self, Fighter* from, Display csd, float delay, float decrease, FightTarget ft,
                      SkillPtr skill) { self.playFullScreenScreen(*hitOf(from, csd, delay, decrease, ft, skill)); });
    // The buff goes to the receiver among the arguments; the fighter that the method is called on
    // plays no part. The two flags at the end are packed into one options value, in the order
    // chains, byLevel.
    members.method("addBuff",
                   [](Fighter&, FightRoleModel& receiver, std::string_view list, Cause dus, bool chains, bool byLevel) {
                       return addBuff(receiver, list, dus, {chains, byLevel});
                   });
    // This and the three methods after it only tell the observer something and change nothing in
    // the fighter here.
    members.method("showBlock", [](Fighter& self) { self.observer().blocked(self); });
    members.method("backOnce", [](Fighter& self) { self.observer().knockedBack(self); });
    members.method("showRoleWaitForSkill", [](Fighter& self, bool isOn) { self.observer().hintSwitched(self, isOn); });
    // The script names an action, and attackSound turns it into the sound that this fighter makes
    // for it.
    members.method("playAttackSound",
                   [](Fighter& self, std::string_view action) { self.observer().sound(self.attackSound(action)); });

    // Free functions, bound here so that scripts find them on a fighter.
    members.method("keZhi", &keZhi);
    members.method("getRoleByType", &getRoleByType);
    members.method("roundStartSpecialAction", &roundStartSpecialAction);
    members.method("roundEndSpecialAction", &roundEndSpecialAction);
    members.method("FightStartSpecialAction", &FightStartSpecialAction);
    // The plus turns the lambda into a plain function pointer, like those of the free functions
    // above. The first fighter only fills the place that the call has for it; the target alone is
    // used.
    members.method(
        "blockSpecialAction", +[](Fighter*, Fighter& target) { blockSpecialAction(target); });
}

void RT_SelectSkill_SkillAtk::describe(Members<RT_SelectSkill_SkillAtk>& members) {
    members.inherit<AbsTranslation>();
    members.method(
        "preProcessTargets", +[](Fighter& self, Fighters candidates, std::string_view rule) {
            // The list from a script may have empty places, which must go before the rule looks at
            // the fighters in it.
            std::erase(candidates, nullptr);
            preProcessTargets(self, candidates, rule);
            // The rule has narrowed a copy of the script's list, so the outcome reaches the script
            // only as the result.
            return candidates;
        });
}

void FightSceneModel::describe(Members<FightSceneModel>& members) {
    using Self = FightSceneModel;
    VELMORA_FIELDS(members, ftype, recordType, dungeonId, isrecoding, isOneLine, fastAndHide, finished, special,
                   itemNum, coin, currentZone, lastDie, tempTarget, _turnQueue, criRate, blockRate, missRate);
    // The teams have a getter and no setter, so a script can read a team here but not put another
    // in its place, unlike isPause and waitingfor below.
    members.property("teamLeft", [](Self& self) { return self.teamLeft; });
    members.property("teamRight", [](Self& self) { return self.teamRight; });
    members.property("fsvl", [](Self& self) { return &self.battle_; });
    members.property("FIGHT_ACT_BAR_LEN", [] { return FIGHT_ACT_BAR_LEN; });
    members.property("isPause", &Self::isPause, &Self::setPause);
    members.property("waitingfor", &Self::waitingfor, &Self::setWaitingfor);
    VELMORA_METHODS(members, addActAtEnd, addActAtBegin, getNextAct, clearAct, removeOneActRsm, actFirst, isInAct,
                    pauseAllAnimation, initParamRate);
}

void Battle::describe(Members<Battle>& members) {
    VELMORA_FIELDS(members, totalRound, MaxRound, _infightIndex);
    // Again an address, so that what a script changes in the model is changed in this battle.
    members.property("model", [](Battle& self) { return &self.model; });
    members.property("TIME_SCALE", [] { return TIME_SCALE; });
    VELMORA_GETTERS(members, time, leftRoles, rightRoles, nextFightIndex);
    VELMORA_METHODS(members, thisSceneFinish, getRsmByFightIndex, getFightRoleModeByIndex, getLiveMonsterById);
    // This and the next two are free functions that need no battle. The unnamed first parameter
    // only takes up the object that the script calls them on.
    members.method("getStStr", [](Battle&, FightRoleModel& fighter) { return getStStr(fighter); });
    members.method("getCurrentStatus", [](Battle&, RoleStateMachine& actor) { return getCurrentStatus(actor); });
    members.method("getStatus", [](Battle&, RoleStateMachine& actor, FightRoleModel& target, FightSkillModel& skill) {
        return getStatus(actor, target, skill);
    });
}

// The states and transitions are listed by their own classes and not just by their bases, so each
// can be known to scripts as its own type.
VELMORA_SCRIPT_CLASS(FightType);
VELMORA_SCRIPT_CLASS(FightSceneModel);
VELMORA_SCRIPT_CLASS(AbsMachine);
VELMORA_SCRIPT_CLASS(AbsState);
VELMORA_SCRIPT_CLASS(AbsTranslation);
VELMORA_SCRIPT_CLASS(RoleStateMachine);
VELMORA_SCRIPT_CLASS(RoleState_Wait);
VELMORA_SCRIPT_CLASS(RoleState_SelectSkill);
VELMORA_SCRIPT_CLASS(RoleState_SkillAttack);
VELMORA_SCRIPT_CLASS(RoleState_SkillEnd);
VELMORA_SCRIPT_CLASS(RoleState_Die);
VELMORA_SCRIPT_CLASS(RoleState_Win);
VELMORA_SCRIPT_CLASS(RoleState_Looping);
VELMORA_SCRIPT_CLASS(RoleState_Runing);
VELMORA_SCRIPT_CLASS(RoleState_NormalAttack);
VELMORA_SCRIPT_CLASS(RT_Wait_SelectSkill);
VELMORA_SCRIPT_CLASS(RT_SelectSkill_SkillAtk);
VELMORA_SCRIPT_CLASS(RT_Skill_SkillEnd);
VELMORA_SCRIPT_CLASS(RT_SkillEnd_Wait);

}  // namespace velmora
