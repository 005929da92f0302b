#pragma once

#include <string>
#include <vector>

#include "battle/core/machine/RoleState.h"
#include "battle/core/machine/SkillTimeline.h"
#include "battle/core/rules/FollowUps.h"

namespace velmora {

/// One use of the selected skill: its cost, its targets, the walk to a melee, one or more runs of its animation with
/// the blows at their times, and on leaving its second stage.
class RoleState_SkillAttack final : public RoleState {
public:
    using RoleState::RoleState;

    std::vector<FightTarget> targets;
    /// The last run is over.
    bool attackFinished = false;

    // The tally of this use, for its second stage.
    HitOutcome outcome;
    /// Healing counts too.
    double totalDamage = 0;
    /// How many buffs the last buff action moved.
    int buffActionSuccessTime = 0;

    void onEnter() override;
    void tick(float deltime) override;
    void onExit() override;
    /// Takes up to `most` steps of the attack at once while they fall between its events and within its animation,
    /// and nothing holds it or may end it, or, once it has finished, while its projectiles are in flight; each as
    /// `tick` would have. Gives how many it took.
    int passQuietSteps(int most, float deltime);

    /// Of the effects that this attack has put on the attacker.
    void pause(bool isPaused);
    void setScale(float timeScale);

    /// A skill on one fighter takes `selectTarget`, and draws only without one.
    static std::vector<FightTarget> getTargets(const FightSkillModel& skill, RoleStateMachine& user);
    /// The same, into `targets`, which it empties first.
    static void pickTargets(const FightSkillModel& skill, RoleStateMachine& user, std::vector<FightTarget>& targets);

    static void describe(Members<RoleState_SkillAttack>& members);

private:
    void resetAllTmp();
    int computeAtkTime() const;
    void monsterSay();
    void faceCharmedTarget();
    void callJointAttack();

    void doRealAction();
    bool noUseMp();
    void changeZone();

    /// Fires what the timeline has in [from, to), once `hasEventIn` has found that it may have something there.
    void runTimeline(float from, float to);
    void doDisplayId(const Row<config_skill_display>& display);
    void launch(const Row<config_skill_display>& display, const FightTarget& target, int ordinal, int power);
    void complete(int loopCount);
    bool rollAnotherRun();
    bool turnToWeakest();
    void endAtk();
    void doSecondDamage();
    void countAction();

    Fighters targetFighters() const;

    /// The animation that plays an action of the fighter's skills, and its length in the table (0 where the table
    /// lacks it). Its skeleton stays for the fight, and so do its skills' rows, so each is found once.
    struct ActionAnimation {
        /// The row's text, and what it held.
        const std::string* action;
        std::string actionText;
        std::string animation;
        int length;
    };
    const ActionAnimation& animationOf(const std::string& action);

    std::vector<ActionAnimation> animations_;
    /// The fighters that a use struck, for its second stage.
    Fighters struck_;
    /// The fighter's `selectSkill` can be called off while the attack runs.
    SkillPtr skill_;
    std::string realAnimationName;
    std::shared_ptr<const SkillTimeline> timeline_ = SkillTimeline::none();
    /// The length of a run, or nothing above 0 while none is under way.
    float animationTotalTime = -1;
    /// Time in this run, and in all of them.
    float atkTime = 0, totalTime = 0;
    int _needAtkTime = 1;
    /// The blows so far of a skill that takes its targets in turn.
    int evnTime = 0;
    /// A stun has cut the attack short.
    bool isStoped = false;
    bool isLeaving_ = false;
};

}  // namespace velmora
