#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/FightRandom.h"
#include "battle/core/FightSceneModel.h"
#include "battle/core/FightScripts.h"
#include "battle/core/Motion.h"
#include "battle/core/machine/RoleStateNames.h"

namespace velmora {

class FightListener;

/// Where the player's first-skill choices are kept, by `FightRoleModel::firstSkillKey`. It is read once, as the
/// battle is made. Replays and fights computed for the server leave it empty.
struct FirstSkillStore {
    std::function<int(const std::string& key, int fallback)> read;
    std::function<void(const std::string& key, int choice)> write;
};

/// Everything that a fight depends on besides the tables, the scripts and the choices made during it.
struct BattleSetup {
    /// Built and numbered, and not yet through `TeamModel::init`. A team serves one battle.
    std::shared_ptr<TeamModel> teamLeft, teamRight;
    int seed = 0;
    FightType ftype = FightType::Main;
    FightType recordType = FightType::Main;
    int dungeonId = 0;
    bool isOnLine = false;
    /// See `FightSceneModel::mirrored`.
    bool mirrored = false;
    /// An unseen fight is automatic, and is settled by HP after `kHiddenTurnLimit` turns.
    bool fastAndHide = false;
    FirstSkillStore firstSkills;

    // Each may be null, and must outlive the battle's calls.
    BattleObserver* observer = nullptr;
    FightListener* recorder = nullptr;
    /// Hears only the changes of state, after the recorder.
    FightListener* replayCheck = nullptr;
};

/// One fight, from the placing of the fighters to the result. It knows no frames and no display: whoever runs it calls
///
///     placeFighters(); runIn(); finishRunIn(); startFight();
///
/// at its own pace, then `step` until the phase changes, with `nextWave(); startFight();` after each cleared wave.
/// `runToEnd` does all that at once. One setup and one set of choices always give the same fight.
class Battle : public Tracked {
public:
    /// Time units to a second, and to a step.
    static constexpr int TIME_SCALE = 1000;
    static constexpr int kStep = 50;
    static constexpr float kStepSeconds = 0.05f;
    static constexpr int kNoTurnLimit = INT32_MAX;
    static constexpr int kHiddenTurnLimit = 60;
    static constexpr int GUILD_BOSS_FIGHT_MAX_ROUND = 100;
    /// Nearly three hours of fighting.
    static constexpr int kStepLimit = 200'000;

    enum class Phase {
        Created,
        Entering,  ///< A wave stands on the field and waits for `startFight`.
        Fighting,
        BetweenWaves,
        Over,
    };

    /// Throws `ArgumentError` for a side without fighters or a wave that the field has no room for.
    explicit Battle(BattleSetup setup);
    ~Battle();

    FightSceneModel model{*this};
    FightRandom random;
    Motion motion{*this};
    FightScripts scripts;
    /// The turns that all fighters together have taken.
    int totalRound = 0;
    /// After this many turns the side with more HP wins.
    int MaxRound = kNoTurnLimit;

    void placeFighters();
    /// The left side walks on, and those that have a running animation come to rest.
    void runIn();
    void finishRunIn();
    /// Opens the wave that stands on the field, and lifts the pause.
    void startFight();
    /// Advances the fight by `kStep`, unless it is paused or not `Fighting`.
    void step();
    /// Replaces the beaten right side by its next wave.
    void nextWave();

    /// Does whatever is due next without ceremony: the entrance, a step or the change of wave.
    void advance();
    /// Advances until the fight is over or somebody pauses it. Throws `StateError` when it takes more than `stepLimit`
    /// steps, as it does when it waits for a choice.
    void runToEnd(int stepLimit = kStepLimit);

    Phase phase() const { return phase_; }
    /// The result, once the phase is `Over`.
    bool leftWon() const { return leftWon_; }
    /// Whether a side, or the right side's boss, has fallen.
    bool thisSceneFinish() const;
    /// Time units since the first step.
    int time() const { return realTime; }

    /// Gives the fighter whose turn it is its skill and target. False, and nothing changes, when it is not choosing
    /// or has chosen already.
    bool choose(RoleStateMachine& fighter, const SkillPtr& skill, RoleStateMachine& target);
    /// Whether the awaited fighter has been offered its skills and still has them on offer.
    bool isOfferingSkills() const { return isOfferingSkills_; }

    // The player's settings. They are recorded and told to the observer, at once or, when a fighter is just about to
    // act on an earlier choice, after the next step: a replay could not tell on which side of that choice they fell.
    void setAuto(bool isOn);
    void setFirstTarget(RoleStateMachine* enemy);
    void setFirstSkill(FightRoleModel& fighter, int choice);

    /// The fighters on the field in line-up order, the dead included.
    const Fighters& leftRoles() const { return left_; }
    const Fighters& rightRoles() const { return right_; }
    const Fighters& side(bool isLeft) const { return isLeft ? left_ : right_; }
    /// Both give null for an unknown number. Only the second finds fighters of waves to come.
    RoleStateMachine* getRsmByFightIndex(int fightIndex) const;
    FightRoleModel* getFightRoleModeByIndex(int fightIndex) const;
    int getLiveMonsterById(int monsterId) const;
    /// A number that no fighter has.
    int nextFightIndex() { return ++_infightIndex; }
    /// The highest number handed out so far; a script may move it on.
    int infightIndex() const { return _infightIndex; }
    void setInfightIndex(int index) { _infightIndex = static_cast<std::uint8_t>(index); }

    // For the rules.
    BattleObserver& observer() const { return *observer_; }
    /// False when nobody watches, so that texts need not be put together.
    bool isWatched() const { return isWatched_; }
    /// Ignores everything when the fight is not recorded.
    FightListener& recorder() const { return *recorder_; }
    void reportStateChange(RoleStateMachine& fighter, RoleStateNames state);
    void offerSkills(RoleStateMachine& fighter);
    void closeChoice();
    const FirstSkillStore& firstSkills() const { return firstSkills_; }

    static void describe(Members<Battle>& members);

    /// Asks the fighter at that place in the next pass, as its own state or hits have changed.
    void noteStirred(std::size_t place) {
        if (place < passOrder_.size()) stirred_ |= std::uint64_t{1} << place;
    }

private:
    enum class Verdict { Open, LeftWon, LeftLost };

    void placeSide(bool isLeft);
    void whenReplayable(std::function<void()> change);
    void applyHeldChanges();
    bool isAboutToAct() const;

    /// Ticks the fighters that have anything due, in the order of the sides.
    void tickFighters();
    void tickFightersFrom(std::size_t first, std::uint64_t atStart);
    /// The place of the head of the queue as a bit, or none.
    std::uint64_t headOfQueue() const;
    /// At most steps nothing has fallen and the turn limit is far, which is answered in place.
    Verdict judge() {
        const bool isOpen = judgedAt_ == model.fallenChanges() && beaten_ == Verdict::Open &&
                            totalRound < (model.fastAndHide ? kHiddenTurnLimit : MaxRound);
        return isOpen ? Verdict::Open : judgeAfresh();
    }
    Verdict judgeAfresh();
    void advanceBars();
    /// No run of quiet steps may follow.
    static constexpr std::uint64_t kNoRun = UINT64_MAX;
    /// After a step that changed anything: those that the next pass would tick, as bits, when that is nobody or one
    /// fighter in an attack or a rest with no hit due while the bars stand, else `kNoRun`.
    std::uint64_t dueAfterChange();
    /// After a step that changed nothing: those that it ticked, when that is nobody or one fighter in an attack or a
    /// rest with no hit due, or at any number in the closing countdown, else `kNoRun`.
    std::uint64_t dueAfterQuiet() const;
    /// Whether it is nobody's turn and nobody waits at the head of the queue, so that a step moves the bars on.
    bool areBarsMoving() const { return !model.waitingfor() && !model.actFirst(); }
    /// Takes at once, up to `most`, the steps that would change nothing but the clock, what flies or walks, and either
    /// the action bars or the one fighter that is ticked: no hit lands, nothing arrives, the fight stays open, no
    /// script runs and no bar fills but in the last. `due` are those that the pass ticks, as bits, and `wasQuiet`
    /// whether the last step changed nothing. Gives how many it took, each as `step` would have.
    int passQuietSteps(int most, std::uint64_t due, bool wasQuiet);
    /// Those of them in which nobody is ticked and the bars move on, with the step in which the first bar fills.
    int passBarSteps(int most);
    /// The steps of the closing countdown before its last, while nobody has anything left to do.
    int passClosingSteps(int most);
    /// `advanceBars` when no speed can run a script.
    void advanceSettledBars();
    void queueForBar(RoleStateMachine& fighter, int speed);
    void windDown(bool leftWon);
    /// Tells whether the closing countdown may start.
    bool takeClosingPoses(bool leftWon);
    void clearWave();
    void pauseButKeepAnimating();

    BattleObserver* observer_;
    FightListener* recorder_;
    /// Null in a fight that no replay is checked against.
    FightListener* replayCheck_;
    bool isWatched_;
    FirstSkillStore firstSkills_;

    std::vector<std::unique_ptr<RoleStateMachine>> machines_;
    Fighters left_, right_;
    struct BarAdvance {
        int need;
        RoleStateMachine* fighter;
        int speed;
    };
    /// Scratch space of `advanceBars`.
    std::vector<BarAdvance> barOrder_;
    std::vector<std::function<void()>> heldChanges_;
    /// Both sides in the order in which a step ticks them.
    Fighters passOrder_;
    /// The places in `passOrder_` of those that the last pass ticked, as bits.
    std::uint64_t ticked_ = 0;
    /// The scene's changes after a pass that changed nothing, while they stay so.
    std::uint64_t quietAt_ = UINT64_MAX;
    /// Whether the last pass was over the fighters as they stand, so that the next one may ask only those that can
    /// have anything due.
    bool isPassKnown_ = false;
    /// The places of the fighters whose own changes came after the last pass began, as bits.
    std::uint64_t stirred_ = 0;
    /// Whether a side was beaten, as of the scene's fallen changes then: only a fall, a rise or a new side can change
    /// it.
    std::uint64_t judgedAt_ = UINT64_MAX;
    Verdict beaten_ = Verdict::Open;

    Phase phase_ = Phase::Created;
    int realTime = 0;
    int finisheFrames = 0;
    std::uint8_t _infightIndex = 0;
    bool hasRunIn_ = false;
    bool isDecided_ = false;
    bool leftWon_ = false;
    bool isOfferingSkills_ = false;
};

}  // namespace velmora
