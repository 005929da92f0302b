#include "battle/core/Battle.h"

#include <array>
#include <bit>

#include "battle/core/AnimationLengths.h"
#include "battle/core/FightListener.h"
#include "battle/core/FightStart.h"
#include "battle/core/Formation.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/TeamModel.h"
#include "platform/base/Log.h"

namespace velmora {
namespace {

/// The bar time that passes in a step in which it is nobody's turn.
constexpr int kBarTimePerStep = 200;
/// From the winners' cheer to the result.
constexpr int kClosingSteps = 60;
constexpr int kStepsUntilFinished = 2;
/// A wave that a boss leads stands this much nearer to the centre.
constexpr float kBossShift = 40;

FightListener& deafListener() {
    static FightListener listener;
    return listener;
}

/// Whether a skeleton has the animation that ends the run onto the field. The same few heroes open fight after fight,
/// so the answers are kept by the thread until another table of lengths comes.
bool endsItsRunIn(const std::string& skeleton) {
    struct Known {
        std::string skeleton;
        bool hasIt = false;
    };
    // The thread's own room for a few sides of heroes: a name of the usual length takes nothing from the heap.
    thread_local std::array<Known, 16> known;
    thread_local std::size_t count = 0;
    thread_local std::uint64_t knownAt = 0;
    if (knownAt != animationLengths::revision()) {
        count = 0;
        knownAt = animationLengths::revision();
    }
    for (std::size_t i = 0; i < count; ++i)
        if (known[i].skeleton == skeleton) return known[i].hasIt;
    // The first look may read the table, which leaves these for the next look to drop.
    const bool hasIt = animationLengths::find(skeleton, "run7").has_value();
    if (count < known.size()) known[count++] = {skeleton, hasIt};
    return hasIt;
}

// The pass over the fighters notes them by their places, as bits.
static_assert(2 * formation::kMaxFighters <= 64);

void requireStageable(const std::shared_ptr<TeamModel>& team) {
    const auto fits = [](const Wave& wave) { return std::ssize(wave) <= formation::kMaxFighters; };
    if (!team || team->fightRoles.empty()) throw ArgumentError("A side of the fight has no fighters");
    if (!fits(team->fightRoles) || !std::ranges::all_of(team->others, fits))
        throw ArgumentError("A wave has more fighters than the field has room for");
}

bool isOverMine(FightType type) {
    return type == FightType::MineRob || type == FightType::MineHold;
}

bool isFallenBoss(const RoleStateMachine& fighter) {
    return fighter.isDie() && fighter.frm->cm() && fighter.frm->cm()->isboss == FightRoleModel::kBoss;
}

bool allDead(const Fighters& fighters) {
    return std::ranges::all_of(fighters, &RoleStateMachine::isDie);
}

bool isBossDead(const Fighters& fighters) {
    return std::ranges::any_of(fighters, [](const RoleStateMachine* fighter) { return isFallenBoss(*fighter); });
}

/// Whether the side is beaten: all of it has fallen, or, if it has one, its boss. In one pass, as it is asked every
/// step.
bool isBeaten(const Fighters& fighters, bool countsBoss) {
    bool allFallen = true;
    for (const RoleStateMachine* fighter : fighters) {
        if (!fighter->isDie()) {
            allFallen = false;
        } else if (countsBoss && isFallenBoss(*fighter)) {
            return true;
        }
    }
    return allFallen;
}

double hpOfLiving(const Fighters& fighters) {
    double sum = 0;
    for (const RoleStateMachine* fighter : fighters)
        if (!fighter->isDie()) sum += fighter->frm->currentHp;
    return sum;
}

}  // namespace

BattleObserver& BattleObserver::nobody() {
    static BattleObserver observer;
    return observer;
}

Battle::Battle(BattleSetup setup)
    : random(setup.seed),
      observer_(setup.observer ? setup.observer : &BattleObserver::nobody()),
      recorder_(setup.recorder ? setup.recorder : &deafListener()),
      replayCheck_(setup.replayCheck),
      isWatched_(setup.observer != nullptr),
      firstSkills_(std::move(setup.firstSkills)) {
    requireStageable(setup.teamLeft);
    requireStageable(setup.teamRight);
    RuleText::trimCache();
    FightSceneModel::initParamRate();

    model.teamLeft = std::move(setup.teamLeft);
    model.teamRight = std::move(setup.teamRight);
    model.ftype = setup.ftype;
    model.recordType = setup.recordType;
    model.dungeonId = setup.dungeonId;
    model.isrecoding = setup.recorder != nullptr;
    model.isOneLine = setup.isOnLine;
    model.mirrored = setup.mirrored;
    model.fastAndHide = setup.fastAndHide;
    if (model.playedType() == FightType::GuildBoss) MaxRound = GUILD_BOSS_FIGHT_MAX_ROUND;
    // Fights over mines are fought unseen, so their replays must stop where they did.
    if (model.ftype == FightType::BattleRecord && isOverMine(model.recordType)) MaxRound = kHiddenTurnLimit;

    for (const bool isLeft : model.sidesLeftFirst()) {
        model.team(isLeft).forEachFighter([&](FightRoleModel& fighter) {
            fighter.isLeft = isLeft;
            fighter.loadNormalFirst(*this);
            _infightIndex = std::max(_infightIndex, fighter.fightIndexId);
        });
        model.team(isLeft).init();
    }
}

Battle::~Battle() = default;

void Battle::placeFighters() {
    if (phase_ != Phase::Created) throw StateError("The fighters have been placed already");
    if (model.ftype == FightType::Battle) setAuto(true);
    for (const bool isLeft : model.sidesLeftFirst())
        placeSide(isLeft);
    observer_->mpChanged(*model.teamLeft);
    observer_->actionsChanged(*model.teamLeft, false);
    for (const bool isLeft : model.sidesLeftFirst())
        model.team(isLeft).forEachFighter([&](FightRoleModel& fighter) { recorder_->logNormalFirst(fighter); });
    phase_ = Phase::Entering;
}

void Battle::placeSide(bool isLeft) {
    TeamModel& team = model.team(isLeft);
    Fighters& roles = isLeft ? left_ : right_;
    model.noteChange();
    model.noteFallenChange();
    team.oldMemberNum = int(team.fightRoles.size());
    const auto slots = formation::getPos(team.oldMemberNum);
    roles.reserve(roles.size() + team.fightRoles.size());
    machines_.reserve(machines_.size() + team.fightRoles.size());
    for (const auto& frm : team.fightRoles) {
        frm->standIndex = slots.at(roles.size());
        Vec3 home = formation::slotPosition(frm->standIndex, isLeft);
        if (!isLeft && frm->cm() && team.fightRoles.front()->isboss() == FightRoleModel::kBoss) home.x -= kBossShift;
        if (!isLeft && !frm->cm()) frm->_autoUseSkill = true;

        RoleStateMachine& fighter = *machines_.emplace_back(std::make_unique<RoleStateMachine>(*this, frm, home));
        roles.push_back(&fighter);
        observer_->fighterPlaced(fighter);
        fighter.initRole();
    }
    for (RoleStateMachine* fighter : roles) {
        fighter->frm->initWithLua();
        fighter->doBuff();
    }

    passOrder_.clear();
    passOrder_.reserve(left_.size() + right_.size());
    for (const bool side : model.sidesRightFirst())
        std::ranges::copy(this->side(side), std::back_inserter(passOrder_));
    for (std::size_t place = 0; place < passOrder_.size(); ++place)
        passOrder_[place]->setPassPlace(place);
    quietAt_ = UINT64_MAX;
    isPassKnown_ = false;
}

void Battle::runIn() {
    for (RoleStateMachine* fighter : living(left_))
        fighter->translateTo(RoleStateNames::running);
    hasRunIn_ = true;
}

void Battle::finishRunIn() {
    for (RoleStateMachine* fighter : left_) {
        if (fighter->state() == RoleStateNames::running && endsItsRunIn(fighter->roleModel()))
            fighter->translateTo(RoleStateNames::looping);
    }
}

void Battle::startFight() {
    if (phase_ != Phase::Entering) throw StateError("No wave is waiting to start");
    if (model.fastAndHide && model.ftype != FightType::BattleRecord && !model.teamLeft->fightRoles[0]->_autoUseSkill)
        setAuto(true);
    phase_ = Phase::Fighting;
    isDecided_ = false;
    model.setPause(false);
    openWave(*this);
}

void Battle::nextWave() {
    if (phase_ != Phase::BetweenWaves) throw StateError("The wave on the field has not been beaten");
    model.clearAct();
    for (RoleStateMachine* fighter : std::exchange(right_, {})) {
        observer_->fighterRemoved(*fighter);
        std::erase_if(machines_, [&](const auto& machine) { return machine.get() == fighter; });
    }
    model.noteChange();
    TeamModel& enemies = *model.teamRight;
    enemies.fightRoles = std::move(enemies.others.front());
    enemies.others.erase(enemies.others.begin());
    placeSide(false);

    model.teamLeft->addMpNum = 0;
    observer_->mpChanged(*model.teamLeft);
    log::debug("------------------下一回合----------------------");
    phase_ = Phase::Entering;
}

void Battle::advance() {
    switch (phase_) {
        case Phase::Created: return placeFighters();
        case Phase::Entering:
            if (!hasRunIn_) runIn();
            finishRunIn();
            return startFight();
        case Phase::Fighting: return step();
        case Phase::BetweenWaves: return nextWave();
        case Phase::Over: return;
    }
}

inline std::uint64_t Battle::headOfQueue() const {
    const RoleStateMachine* head = model.actFirst();
    const std::size_t place = head ? head->passPlace() : SIZE_MAX;
    return place < passOrder_.size() && passOrder_[place] == head ? std::uint64_t{1} << place : 0;
}

inline std::uint64_t Battle::dueAfterChange() {
    if (!isPassKnown_ || finisheFrames != 0) return kNoRun;
    std::uint64_t due = 0;
    for (std::uint64_t asked = ticked_ | stirred_ | headOfQueue(); asked != 0; asked &= asked - 1) {
        const int place = std::countr_zero(asked);
        RoleStateMachine& fighter = *passOrder_[std::size_t(place)];
        if (fighter.isIdle(model)) continue;
        if (due != 0 || !fighter.mayPassQuietTicks()) return kNoRun;
        due = std::uint64_t{1} << place;
    }
    // As a rest ends, the bars move on while its fighter is still to take its transition.
    return due != 0 && areBarsMoving() ? kNoRun : due;
}

inline std::uint64_t Battle::dueAfterQuiet() const {
    // The closing countdown's steps ask those ticked in their own way.
    if (ticked_ == 0 || finisheFrames != 0) return ticked_;
    if ((ticked_ & (ticked_ - 1)) != 0) return kNoRun;
    // Most often a fighter that has just chosen its skill, which it takes up in the next step.
    return passOrder_[std::size_t(std::countr_zero(ticked_))]->mayPassQuietTicks() ? ticked_ : kNoRun;
}

void Battle::runToEnd(int stepLimit) {
    // Most steps only move an animation, a rest or the bars on, and runs of them are taken together. Such a run ends
    // where the next step does more, so that one is taken on its own.
    bool mayPass = true;
    for (int steps = 0; phase_ != Phase::Over;) {
        if (phase_ == Phase::Fighting && model.isPause()) return;
        if (steps >= stepLimit) throw StateError("The fight does not come to an end");
        // The step after a run has something due, and is taken on its own. After one that changed anything, the next
        // may still only move a fighter's clocks on, or the bars.
        const bool wasQuiet = model.changes() == quietAt_;
        const std::uint64_t due = !mayPass ? kNoRun : wasQuiet ? dueAfterQuiet() : dueAfterChange();
        if (const int passed = due != kNoRun ? passQuietSteps(stepLimit - steps, due, wasQuiet) : 0; passed > 0) {
            steps += passed;
            mayPass = false;
            continue;
        }
        // Nearly always a step.
        if (phase_ == Phase::Fighting) {
            step();
        } else {
            advance();
        }
        ++steps;
        mayPass = true;
    }
}

int Battle::passQuietSteps(int most, std::uint64_t due, bool wasQuiet) {
    // Such a step changes nothing that the step after it asks: the pass ticks the same fighters and finds the same
    // idle, nothing flies or walks, and the fight is judged open in place. So the next step is the same again, until
    // the ticked fighter's state or a bar has something due, which the ordinary step then takes.
    if (phase_ != Phase::Fighting || model.isPause()) return 0;
    if (finisheFrames != 0) return passClosingSteps(most);
    if (!heldChanges_.empty() || judgedAt_ != model.fallenChanges()) return 0;
    // A turn that is on when the fight is decided plays out before the closing poses. Until it ends, a closing step
    // only ticks its fighter once more with no time, and clears buffs that the one before it cleared already.
    const bool isDecided = beaten_ != Verdict::Open || totalRound >= (model.fastAndHide ? kHiddenTurnLimit : MaxRound);
    if (isDecided && (!isDecided_ || !model.waitingfor())) return 0;
    const bool barsMove = areBarsMoving();
    int passed = 0;
    if (due == 0) {
        passed = barsMove && motion.isStill() ? passBarSteps(most) : 0;
    } else if (!barsMove && (due & (due - 1)) == 0) {
        // Only one fighter ticked: a single bit.
        RoleStateMachine& fighter = *passOrder_[std::size_t(std::countr_zero(due))];
        if (wasQuiet && fighter.isIdle(model)) return 0;
        // A projectile in flight or a walker moves on by itself until it arrives, and the fighter's clocks do not hang
        // on it: the steps before its arrival are taken together as the others are.
        const bool moves = !motion.isStill();
        const int before = moves ? motion.stepsBeforeArrival(most) : most;
        passed = before > 0 ? fighter.passQuietTicks(before, float(kStep)) : 0;
        if (moves && passed > 0) motion.passSteps(passed);
        realTime += passed * kStep;
        if (passed > 0) finisheFrames = 0;
    }
    return passed;
}

int Battle::passClosingSteps(int most) {
    // Once the countdown runs, a closing step clears buffs that are gone already and ticks winners that only stand
    // there, so that it counts the countdown on and nothing else. The last one ends the fight as before.
    if (finisheFrames < kStepsUntilFinished || !motion.isStill() || !heldChanges_.empty()) return 0;
    for (std::uint64_t asked = ticked_ | headOfQueue(); asked != 0; asked &= asked - 1) {
        RoleStateMachine& fighter = *passOrder_[std::size_t(std::countr_zero(asked))];
        const bool standsStill = fighter.state() == RoleStateNames::win && fighter.dusCount() == 0 &&
                                 fighter.getCurrentState()->translations().empty();
        if (!standsStill && !fighter.isIdle(model)) return 0;
    }
    const int steps = std::min(most, kClosingSteps - 1 - finisheFrames);
    if (steps <= 0) return 0;
    realTime += steps * kStep;
    finisheFrames += steps;
    return steps;
}

int Battle::passBarSteps(int most) {
    // Only the bars and the clock move, and the bars' speeds stay as they are, as no script runs.
    if (model.playedType() == FightType::Show) return 0;
    constexpr std::int64_t kLastShort = FightRoleModel::kFullBarLength - 1;
    std::int64_t steps = most;
    // Only the first `count` are written and read.
    std::array<std::pair<FightRoleModel*, int>, 2 * formation::kMaxFighters> moving;
    std::size_t count = 0;
    for (RoleStateMachine* fighter : passOrder_) {
        if (fighter->isDie()) continue;
        FightRoleModel& frm = *fighter->frm;
        // A speed that may run a script is not asked: the bars then take their steps one by one. The speeds asked
        // before it ran none.
        if (!frm.areStatsSettled()) return 0;
        const int speed = frm.speedV();
        // A bar that goes back, or lies below where a step would hold it, takes its steps one by one.
        if (speed < 0 || frm.currentPosition < INT32_MIN / 2 || count == moving.size()) return 0;
        if (speed == 0) continue;
        const std::int64_t perStep = std::int64_t{kBarTimePerStep} * speed;
        steps = std::min(steps, std::max<std::int64_t>(0, (kLastShort - frm.currentPosition) / perStep));
        moving[count++] = {&frm, speed};
    }
    for (std::size_t i = 0; i < count; ++i) {
        auto [frm, speed] = moving[i];
        frm->currentPosition = int(frm->currentPosition + steps * kBarTimePerStep * speed);
    }
    realTime += int(steps) * kStep;
    finisheFrames = 0;
    barOrder_.clear();
    // The step after them, in which a bar fills, is as a step goes when nobody is ticked: the clock, then the bars.
    if (steps < most) {
        realTime += kStep;
        advanceSettledBars();
        ++steps;
    }
    return int(steps);
}

void Battle::step() {
    if (phase_ != Phase::Fighting || model.isPause()) return;
    motion.step();
    tickFighters();
    realTime += kStep;

    if (const Verdict verdict = judge(); verdict != Verdict::Open) {
        windDown(verdict == Verdict::LeftWon);
    } else {
        finisheFrames = 0;
        if (!model.waitingfor() && !model.actFirst()) advanceBars();
    }
    if (!heldChanges_.empty()) applyHeldChanges();
}

void Battle::tickFighters() {
    const std::uint64_t atStart = model.changes();
    if (!isPassKnown_) return tickFightersFrom(0, atStart);
    // A fighter found idle stays idle until a change of its own, or until it waits at the head of the queue while
    // nobody's turn is on; the fallen never join the queue. So only those that the last pass ticked, those changed
    // since and the head of the queue may have anything due, and those of them later in the pass that a tick changes
    // or puts at the head are asked in it too.
    std::uint64_t asked = std::exchange(ticked_, 0) | std::exchange(stirred_, 0) | headOfQueue();
    while (asked != 0) {
        const int place = std::countr_zero(asked);
        asked &= asked - 1;
        if (!passOrder_[std::size_t(place)]->tickUnlessIdle(model, kStep)) continue;
        ticked_ |= std::uint64_t{1} << place;
        if (model.changes() != atStart) asked |= (stirred_ | headOfQueue()) & ~((std::uint64_t{2} << place) - 1);
    }
    quietAt_ = model.changes() == atStart ? atStart : UINT64_MAX;
}

void Battle::tickFightersFrom(std::size_t first, std::uint64_t atStart) {
    if (first == 0) ticked_ = stirred_ = 0;
    for (std::size_t place = first; place < passOrder_.size(); ++place) {
        if (passOrder_[place]->tickUnlessIdle(model, kStep)) ticked_ |= std::uint64_t{1} << place;
    }
    quietAt_ = model.changes() == atStart ? atStart : UINT64_MAX;
    isPassKnown_ = true;
}

bool Battle::thisSceneFinish() const {
    // The verdict of the fallen asks the same of both sides, and holds while nobody falls or rises.
    if (judgedAt_ == model.fallenChanges()) return beaten_ != Verdict::Open;
    return allDead(left_) || allDead(right_) || isBossDead(right_);
}

Battle::Verdict Battle::judgeAfresh() {
    if (judgedAt_ != model.fallenChanges()) {
        judgedAt_ = model.fallenChanges();
        beaten_ = Verdict::Open;
        // When both sides have fallen, the challenger has lost.
        for (const bool isLeft : model.sidesLeftFirst()) {
            if (!isBeaten(side(isLeft), !isLeft)) continue;
            beaten_ = isLeft ? Verdict::LeftLost : Verdict::LeftWon;
            break;
        }
    }
    if (beaten_ != Verdict::Open) return beaten_;
    if (totalRound < (model.fastAndHide ? kHiddenTurnLimit : MaxRound)) return Verdict::Open;
    return hpOfLiving(left_) > hpOfLiving(right_) ? Verdict::LeftWon : Verdict::LeftLost;
}

void Battle::advanceBars() {
    if (model.playedType() == FightType::Show) return;
    // Whoever needs the least time joins the queue first; among equals the earlier keeps its place.
    // A speed is asked for twice, for the queue and for the move; when no script can run in between, once does.
    // The pass's order is both sides' in this order too.
    const auto isSettled = [](const RoleStateMachine* fighter) {
        return fighter->isDie() || fighter->frm->areStatsSettled();
    };
    if (std::ranges::all_of(passOrder_, isSettled)) return advanceSettledBars();

    barOrder_.clear();
    for (RoleStateMachine* fighter : passOrder_) {
        if (!fighter->isDie()) queueForBar(*fighter, fighter->frm->speedV());
    }
    for (const BarAdvance& advance : barOrder_)
        advance.fighter->frm->tick_atbPosition(kBarTimePerStep);
}

void Battle::advanceSettledBars() {
    // Only a bar that fills touches the queue, so only those need their order; the others move on at once, as
    // nothing that a speed is read from depends on a bar.
    barOrder_.clear();
    for (RoleStateMachine* fighter : passOrder_) {
        if (fighter->isDie()) continue;
        FightRoleModel& frm = *fighter->frm;
        const int speed = frm.speedV();
        if (!frm.advanceBarUnlessFilled(kBarTimePerStep, speed)) queueForBar(*fighter, speed);
    }
    for (const BarAdvance& advance : barOrder_)
        advance.fighter->frm->tick_atbPositionWith(kBarTimePerStep, advance.speed);
}

void Battle::queueForBar(RoleStateMachine& fighter, int speed) {
    const int need = fighter.frm->atbNeedTimeWith(speed);
    auto place = barOrder_.end();
    while (place != barOrder_.begin() && (place - 1)->need > need)
        --place;
    barOrder_.insert(place, {need, &fighter, speed});
}

void Battle::windDown(bool leftWon) {
    for (const auto& fighter : machines_)
        fighter->clearDus();
    if (!std::exchange(isDecided_, true)) observer_->waveDecided(leftWon);
    model.setPause(false);
    for (const bool isLeft : model.sidesLeftFirst()) {
        for (RoleStateMachine* fighter : side(isLeft)) {
            fighter->frm->clearAllBuffs(true);
            fighter->clearDus();
            // Most of the fallen and the waiting have nothing due, and a tick would change nothing.
            if (!fighter->isIdle(model)) fighter->tick(0);
        }
    }

    const bool isCountingDown = finisheFrames != 0 || takeClosingPoses(leftWon);
    if (model.lastDie && model.team(!leftWon).others.empty()) observer_->finalBlow(*std::exchange(model.lastDie, {}));
    if (!isCountingDown) return;

    if (++finisheFrames == kStepsUntilFinished) model.finished = true;
    if (finisheFrames < kClosingSteps) return;
    leftWon_ = leftWon;
    phase_ = Phase::Over;
    pauseButKeepAnimating();
}

bool Battle::takeClosingPoses(bool leftWon) {
    if (leftWon || model.isOneLine) motion.clearAllFlyingEffect();
    if (model.waitingfor()) return false;
    if (leftWon && !model.teamRight->others.empty()) {
        clearWave();
        return false;
    }
    for (RoleStateMachine* winner : living(side(leftWon))) {
        if (winner->isDie() || winner->state() == RoleStateNames::win) continue;
        winner->translateTo(RoleStateNames::win);
        winner->tick(0);
    }
    return true;
}

void Battle::clearWave() {
    pauseButKeepAnimating();
    phase_ = Phase::BetweenWaves;
    model.clearAct();
    for (RoleStateMachine* fighter : left_) {
        if (fighter->isDie()) continue;
        fighter->translateTo(RoleStateNames::looping);
        fighter->tick(0);
        fighter->backToFixPosition();
    }
    motion.settle();
    observer_->waveCleared();
}

void Battle::pauseButKeepAnimating() {
    model.setPause(true);
    model.pauseAllAnimation(false);
}

bool Battle::choose(RoleStateMachine& fighter, const SkillPtr& skill, RoleStateMachine& target) {
    if (!skill || model.waitingfor() != &fighter || fighter.state() != RoleStateNames::selectSkill) return false;
    if (isAboutToAct()) return false;
    fighter.frm->selectSkill = skill;
    fighter.frm->selectTarget = target;
    return true;
}

bool Battle::isAboutToAct() const {
    const RoleStateMachine* fighter = model.waitingfor();
    return fighter && fighter->state() == RoleStateNames::selectSkill && fighter->frm->selectSkill &&
           fighter->frm->selectTarget;
}

void Battle::whenReplayable(std::function<void()> change) {
    heldChanges_.push_back(std::move(change));
    applyHeldChanges();
}

void Battle::applyHeldChanges() {
    if (isAboutToAct()) return;
    for (const auto& change : std::exchange(heldChanges_, {}))
        change();
}

void Battle::setAuto(bool isOn) {
    whenReplayable([this, isOn] {
        const bool wasOn = model.teamLeft->fightRoles.front()->_autoUseSkill;
        for (const auto& fighter : model.teamLeft->fightRoles)
            fighter->_autoUseSkill = isOn;
        if (!isOn) {
            if (RoleStateMachine* fighter = model.waitingfor(); wasOn && fighter && fighter->awaitsPlayer())
                offerSkills(*fighter);
            if (wasOn || model.autlFightSelectTarget()) model.setAutlFightSelectTarget(nullptr);
        }
        recorder_->logLeftChangeAuto(isOn);
        observer_->autoChanged(isOn);
    });
}

void Battle::setFirstTarget(RoleStateMachine* enemy) {
    whenReplayable([this, target = Ref(enemy)] {
        if (!target || !target->isDie()) model.setAutlFightSelectTarget(target.get());
    });
}

void Battle::setFirstSkill(FightRoleModel& fighter, int choice) {
    whenReplayable([held = fighter.shared_from_this(), choice] { held->setNormalFirst(choice); });
}

void Battle::offerSkills(RoleStateMachine& fighter) {
    if (model.ftype == FightType::BattleRecord) return;
    isOfferingSkills_ = true;
    observer_->skillsOffered(fighter);
}

void Battle::closeChoice() {
    isOfferingSkills_ = false;
    observer_->choiceClosed();
}

void Battle::reportStateChange(RoleStateMachine& fighter, RoleStateNames state) {
    recorder_->logStateChange(fighter, state);
    // A fight that is not checked against a replay has nobody there to tell, at some ten changes a turn.
    if (replayCheck_) replayCheck_->logStateChange(fighter, state);
}

RoleStateMachine* Battle::getRsmByFightIndex(int fightIndex) const {
    for (const Fighters* roles : {&left_, &right_})
        for (RoleStateMachine* fighter : *roles)
            if (fighter->frm->fightIndexId == fightIndex) return fighter;
    return nullptr;
}

FightRoleModel* Battle::getFightRoleModeByIndex(int fightIndex) const {
    FightRoleModel* found = nullptr;
    for (const bool isLeft : {true, false}) {
        model.team(isLeft).forEachFighter([&](FightRoleModel& fighter) {
            if (!found && fighter.fightIndexId == fightIndex) found = &fighter;
        });
    }
    return found;
}

int Battle::getLiveMonsterById(int monsterId) const {
    return int(std::ranges::count_if(
        machines_, [&](const auto& fighter) { return !fighter->isDie() && fighter->frm->isMonster(monsterId); }));
}

}  // namespace velmora
