#include "battle/core/machine/RoleStates.h"

#include "battle/core/Battle.h"
#include "battle/core/FightListener.h"
#include "battle/core/machine/AutomaticChoice.h"
#include "battle/core/rules/SpecialActions.h"

namespace velmora {
namespace {

constexpr float kRestTime = Battle::TIME_SCALE * 0.5f;

/// A time that adds up exactly with others like it up to a rest's length.
bool isWholeTime(float time) {
    return time >= 0 && time <= kRestTime && float(int(time)) == time;
}

bool isLeftToTheFight(const RoleStateMachine& fighter) {
    const FightRoleModel& frm = *fighter.frm;
    if (frm.cm() || frm.isSummon) return true;
    if (fighter.battle.model.isOneLine) return false;
    // Without a normal attack, a tap on an enemy has nothing to strike with, and a fight that cannot yet be left or
    // played automatically would wait for ever.
    return frm.autoUseSkill() || !frm.firstNormalSkill() || !fighter.battle.isOfferingSkills();
}

}  // namespace

void RoleState_Wait::onEnter() {
    fighter.frm->is14SkillSpecialRound = false;
    fighter.observer().nextSkillTimeChanged(fighter);
}

void RoleState_SelectSkill::onEnter() {
    fighter.roundStart();
    roundStartSpecialAction(fighter);

    const RoleStateMachine* head = fighter.battle.model.getNextAct();
    if (fighter.isDie()) return;
    if (fighter.frm->isXuanYun()) return fighter.translateTo(RoleStateNames::skillEnd);
    if (head == &fighter) openChoice();
    fighter.observer().turnStarted(fighter);
}

void RoleState_SelectSkill::onExit() {
    fighter.battle.closeChoice();
}

void RoleState_SelectSkill::openChoice() {
    FightRoleModel& frm = *fighter.frm;
    // Most turns force nothing, and look for no normal attack.
    const auto force = [&](SkillPtr normal, RoleStateMachine* target) {
        frm.selectSkill = std::move(normal);
        frm.selectTarget = target;
    };
    if (const BufferModel* taunt = frm.isUnderTaunt(); taunt && !frm.is79BuffSpecialRound) {
        force(frm.firstNormalSkill(), taunt->dus->from.get());
    } else if (frm.hasAction(BuffSpecialAction::IS_UNDER_MEIHUO)) {
        SkillPtr normal = frm.firstNormalSkill();
        RoleStateMachine* target = normal ? charmedTarget(*normal) : nullptr;
        force(std::move(normal), target);
    } else if (frm.assistFor) {
        force(frm.firstNormalSkill(), frm.assistFor.get());
    } else if (fighter.awaitsPlayer()) {
        fighter.battle.offerSkills(fighter);
    }
}

RoleStateMachine* RoleState_SelectSkill::charmedTarget(const FightSkillModel& skill) const {
    if (skill.target() == SkillTarget::Self) return &fighter;
    Fighters candidates;
    if (skill.target() == SkillTarget::OtherSide) candidates = living(fighter.getTeammate());
    std::erase(candidates, &fighter);
    if (candidates.empty()) candidates = living(fighter.getEnermys());
    return pickAtRandom(fighter, candidates);
}

void RoleState_SkillEnd::onEnter() {
    _endStartTime = 0;
    skillEndFinish = false;
}

void RoleState_SkillEnd::tick(float deltime) {
    // Its own transition holds only once the rest is over.
    if (skillEndFinish || !hasOnlyItsOwn()) RoleState::tick(deltime);
    if (waitsForJointAttack()) return;
    _endStartTime += deltime;
    if (_endStartTime <= kRestTime) return;

    _endStartTime = 0;
    // Whoever only joined a teammate's attack has no round to end.
    if (!std::exchange(fighter.frm->is14SkillSpecialRound, false)) {
        fighter.roundEnd();
        roundEndSpecialAction(fighter);
        fighter.frm->is79BuffSpecialRound = false;
    }
    skillEndFinish = true;
}

int RoleState_SkillEnd::passQuietSteps(int most, float deltime) {
    // A step that ends nothing only counts the rest on, and that changes nothing that the next step asks.
    if (skillEndFinish || !hasOnlyItsOwn() || waitsForJointAttack()) return 0;
    // While the rest's clock and the step are whole numbers of time units, as in a fight's steps, the sums are exact
    // and the steps are counted at once; a script may tick a state by any time.
    if (deltime > 0 && isWholeTime(_endStartTime) && isWholeTime(deltime)) {
        const int steps = std::clamp(int((kRestTime - _endStartTime) / deltime), 0, most);
        _endStartTime += float(steps) * deltime;
        return steps;
    }
    int steps = 0;
    for (float after = _endStartTime + deltime; steps < most && after <= kRestTime; after = _endStartTime + deltime) {
        _endStartTime = after;
        ++steps;
    }
    return steps;
}

bool RoleState_SkillEnd::waitsForJointAttack() const {
    // Asked at every step of a rest, of a flag that the scripts may set.
    const auto hasJoined = [](const RoleStateMachine* mate) { return mate->frm->is14SkillSpecialRound; };
    return !hasJoined(&fighter) && std::ranges::any_of(fighter.battle.side(fighter.frm->isLeft), hasJoined);
}

void RoleState_Die::onEnter() {
    FightRoleModel& frm = *fighter.frm;
    FightSceneModel& scene = fighter.battle.model;
    scene.removeInActAssistForRsm(fighter);
    frm.is14SkillSpecialRound = false;
    if (const ScriptHook& hook = fighter.battle.scripts.hook("role_die"); hook) hook({forScript(&frm)});
    dieSpecialAction(fighter);
    if (scene.waitingfor() == &fighter) fighter.roundEnd();

    frm.clearAllBuffs(false);
    scene.lastDie = fighter;
    if (const int drops = std::exchange(frm.dropItems, 0); drops > 0) fighter.observer().dropsFell(fighter, drops);
    teammateDiedSpecialAction(fighter);
    scene.removeOneActRsm(fighter);
    if (scene.autlFightSelectTarget() == &fighter) scene.setAutlFightSelectTarget(nullptr);
}

void RoleState_Die::tick(float deltime) {
    RoleState::tick(deltime);
    fighter.battle.model.removeOneActRsm(fighter);
}

void RoleState_Looping::onEnter() {
    if (fighter.battle.model.waitingfor() == &fighter) fighter.roundEnd();
}

bool RT_Wait_SelectSkill::realTick(RoleState_Wait& state) {
    const Battle& battle = state.fighter.battle;
    return battle.model.actFirst() == &state.fighter && !battle.model.waitingfor() && !battle.thisSceneFinish();
}

bool RT_SelectSkill_SkillAtk::realTick(RoleState_SelectSkill& state) {
    RoleStateMachine& fighter = state.fighter;
    FightRoleModel& frm = *fighter.frm;
    if (frm.selectSkill && frm.selectTarget) {
        if (frm.isLeft && !frm.choseAutomatically && !frm.autoUseSkill())
            fighter.battle.recorder().logSelectOneSkillAndTarget(fighter);
        return true;
    }
    // A choice that comes to nothing ends the turn.
    if (isLeftToTheFight(fighter)) {
        frm.choseAutomatically = true;
        if (!chooseAutomatically(fighter)) fighter.translateTo(RoleStateNames::skillEnd);
    }
    return false;
}

bool RT_Skill_SkillEnd::realTick(RoleState_SkillAttack& state) {
    const Battle& battle = state.fighter.battle;
    const auto allDusFinished = [](const Fighters& side) {
        return std::ranges::none_of(side, [](const RoleStateMachine* fighter) { return fighter->dusCount() != 0; });
    };
    // Projectiles in flight are the quickest to see.
    return state.attackFinished && battle.motion.flyEffectCount() == 0 && allDusFinished(battle.leftRoles()) &&
           allDusFinished(battle.rightRoles());
}

std::vector<FightTarget> RoleState_NormalAttack::getTargets(const FightSkillModel& skill, RoleStateMachine& user,
                                                            const Fighters& own, const Fighters& other, bool) {
    std::vector<FightTarget> targets;
    pickTargets(skill, user, own, other, targets);
    return targets;
}

void RoleState_NormalAttack::pickTargets(const FightSkillModel& skill, RoleStateMachine& user, const Fighters& own,
                                         const Fighters& other, std::vector<FightTarget>& targets) {
    targets.clear();
    switch (skill.target()) {
        case SkillTarget::Self: targets.emplace_back(&user); break;
        case SkillTarget::OwnSide: selectFromTeam(skill, own, targets, user); break;
        case SkillTarget::OtherSide: selectFromTeam(skill, other, targets, user); break;
    }
    std::erase_if(targets, [](const FightTarget& target) { return !target.rsm; });
}

void RoleState_NormalAttack::selectFromTeam(const FightSkillModel& skill, const Fighters& side,
                                            std::vector<FightTarget>& targets, RoleStateMachine& user) {
    switch (skill.targetNum()) {
        case SkillSpread::AllAtOnce:
        case SkillSpread::AllInTurn:
            targets.reserve(targets.size() + side.size());
            for (RoleStateMachine* fighter : side)
                if (!fighter->isDie()) targets.emplace_back(fighter);
            break;
        case SkillSpread::One:
            targets.emplace_back(user.frm->selectTarget ? user.frm->selectTarget.get()
                                                        : pickAtRandom(user, living(side)));
            break;
        default: break;
    }
}

}  // namespace velmora
