#pragma once

#include "battle/core/machine/RoleState_SkillAttack.h"

// A fighter's smaller states, and the transitions of its turn cycle.
namespace velmora {

/// A transition out of a state of that class.
template <class State>
class RoleTranslation : public AbsTranslation {
public:
    explicit RoleTranslation(RoleStateNames target) : AbsTranslation(nameOf(target)) {}

    bool tick(float, AbsState& state) final {
        if (typeid(state) != typeid(State)) throw ArgumentError("The transition is not meant for " + state.name());
        return realTick(static_cast<State&>(state));
    }

private:
    virtual bool realTick(State& state) = 0;
};

class RoleState_Wait final : public RoleState {
public:
    using RoleState::RoleState;
    void onEnter() override;
};

/// Starts the round, and settles the skill and target at once when a taunt, a charm or an extra action decides them.
class RoleState_SelectSkill final : public RoleState {
public:
    using RoleState::RoleState;
    void onEnter() override;
    void onExit() override;

private:
    void openChoice();
    RoleStateMachine* charmedTarget(const FightSkillModel& skill) const;
};

/// Half a second's rest, after which the round ends.
class RoleState_SkillEnd final : public RoleState {
public:
    using RoleState::RoleState;
    void onEnter() override;
    void tick(float deltime) override;
    /// Takes up to `most` steps of the rest at once while they end neither it nor the round and nothing else is
    /// asked of it, each as `tick` would have; gives how many it took.
    int passQuietSteps(int most, float deltime);

    bool skillEndFinish = false;

    static void describe(Members<RoleState_SkillEnd>& members);

private:
    bool waitsForJointAttack() const;

    float _endStartTime = 0;
};

/// Final for the fight.
class RoleState_Die final : public RoleState {
public:
    using RoleState::RoleState;
    void onEnter() override;
    void tick(float deltime) override;
};

/// Only the observer has anything to do here.
class RoleState_Win final : public RoleState {
public:
    using RoleState::RoleState;
};

/// Outside the turn cycle. A fighter that is taken out of it in its own turn ends its round.
class RoleState_Looping : public RoleState {
public:
    using RoleState::RoleState;
    void onEnter() override;
};

class RoleState_Runing final : public RoleState_Looping {
public:
    using RoleState_Looping::RoleState_Looping;
};

/// Never a state that a fighter is in: only its target picker serves, for the skill attack and for scripts.
class RoleState_NormalAttack final : public RoleState {
public:
    using RoleState::RoleState;

    /// By the skill's target: the user alone, or picked from the own or the other side's candidates. `skillSelect` is
    /// of no weight.
    static std::vector<FightTarget> getTargets(const FightSkillModel& skill, RoleStateMachine& user,
                                               const Fighters& own, const Fighters& other, bool skillSelect);
    /// The same, into `targets`, which it empties first.
    static void pickTargets(const FightSkillModel& skill, RoleStateMachine& user, const Fighters& own,
                            const Fighters& other, std::vector<FightTarget>& targets);
    /// Adds the targets picked from one side: every living fighter for a skill on all, else `selectTarget` or one of
    /// the living drawn from the user's generator.
    static void selectFromTeam(const FightSkillModel& skill, const Fighters& side, std::vector<FightTarget>& targets,
                               RoleStateMachine& user);

    static void describe(Members<RoleState_NormalAttack>& members);
};

/// It is nobody's turn, the fight is open, and this fighter heads the queue.
class RT_Wait_SelectSkill final : public RoleTranslation<RoleState_Wait> {
public:
    RT_Wait_SelectSkill() : RoleTranslation(RoleStateNames::selectSkill) {}

private:
    bool realTick(RoleState_Wait& state) override;
};

/// A skill and a target have been chosen. Until then it chooses them, unless that is up to a player.
class RT_SelectSkill_SkillAtk final : public RoleTranslation<RoleState_SelectSkill> {
public:
    RT_SelectSkill_SkillAtk() : RoleTranslation(RoleStateNames::skillAttack) {}

    static void describe(Members<RT_SelectSkill_SkillAtk>& members);

private:
    bool realTick(RoleState_SelectSkill& state) override;
};

/// The attack is over, and no hit or projectile is under way anywhere.
class RT_Skill_SkillEnd final : public RoleTranslation<RoleState_SkillAttack> {
public:
    RT_Skill_SkillEnd() : RoleTranslation(RoleStateNames::skillEnd) {}

private:
    bool realTick(RoleState_SkillAttack& state) override;
};

class RT_SkillEnd_Wait final : public RoleTranslation<RoleState_SkillEnd> {
public:
    RT_SkillEnd_Wait() : RoleTranslation(RoleStateNames::wait) {}

private:
    bool realTick(RoleState_SkillEnd& state) override { return state.skillEndFinish; }
};

}  // namespace velmora
