/*
 * Walks a cursor through a recorded fight while the battle is computed again beside it. A record
 * holds checkpoints, which wait until the battle reaches the same moment, and other entries, which
 * are applied as the cursor passes them. The constructor checks the opening and moves to the first
 * checkpoint. After that, a call that finds its own kind of checkpoint compares it, steps over it
 * and applies what follows, so between calls the cursor rests on a checkpoint or at the end of the
 * record.
 */
#include "battle/core/record/ReplayCheck.h"

#include <algorithm>

#include "battle/core/Formation.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/TeamModel.h"
#include "platform/base/Errors.h"
#include "platform/base/Log.h"

namespace velmora {
namespace {

// The start itself is entry 0, so a usable record has at least three entries.
constexpr std::size_t kLeftTeamEntry = 1, kRightTeamEntry = 2;

template <class... Entries>
bool isAnyOf(const BaseFightLog& entry) {
    return (std::holds_alternative<Entries>(entry) || ...);
}

// The cursor stops at these kinds, and only a method that takes the kind moves it on. A kind added
// here needs such a method, or the replay stays at its first entry of that kind.
bool isCheckpoint(const BaseFightLog& entry) {
    return isAnyOf<FightLogStateChange, FightLogRecordFightRolePosition, FightLogRandomVf, FightLogRandomVi>(entry);
}

bool canTakeTheField(const BaseFightLog& entry, bool isLeft) {
    const auto fits = [isLeft](const Wave& wave) {
        const auto belongs = [isLeft](const auto& fighter) { return fighter->isLeft == isLeft; };
        // The first wave must have a fighter. A team with no later waves still passes, because
        // `all_of` holds for an empty list, but a later wave that is present and empty fails.
        return !wave.empty() && std::ssize(wave) <= formation::kMaxFighters && std::ranges::all_of(wave, belongs);
    };
    const auto* side = std::get_if<FightLogTeam>(&entry);
    return side && fits(side->team->fightRoles) && std::ranges::all_of(side->team->others, fits);
}

/// Walking on and standing about are the entrance's affair, and decide nothing.
bool areBothEntrance(RoleStateNames one, RoleStateNames other) {
    using enum RoleStateNameToByte;
    return (one == running && other == looping) || (one == looping && other == running);
}

/// A record does not say whether its fight was unseen, and so cut short at this limit.
bool isBeforeTurnLimit(const Battle& battle) {
    return battle.totalRound < Battle::kHiddenTurnLimit;
}

void apply(const FightLogChangeAuto& entry, Battle& battle) {
    for (RoleStateMachine* fighter : battle.leftRoles())
        fighter->frm->_autoUseSkill = entry.isOn;
    battle.observer().autoChanged(entry.isOn);
}

void apply(const FightLogChangeNormalFirst& entry, Battle& battle) {
    FightRoleModel* fighter = battle.getFightRoleModeByIndex(entry.fightIndex);
    if (!fighter) return;
    fighter->__outSetNormalFirst = entry.normalFirst;
    battle.observer().firstSkillChanged(*fighter);
}

void apply(const FightLogSelectSkillAndTarget& entry, Battle& battle) {
    const RoleStateMachine* actor = battle.getRsmByFightIndex(entry.roundFightIndex);
    if (!actor) return;
    // An unknown actor drops the whole entry, while an unknown target is stored as null and so
    // clears the earlier choice.
    actor->frm->selectTarget = battle.getRsmByFightIndex(entry.targetFightIndex);
    actor->frm->selectSkill = actor->frm->getSkillById(entry.selectSkillId);
}

void apply(const FightLogAutoSelectTarget& entry, Battle& battle) {
    RoleStateMachine* enemy = nullptr;
    // Index 0 clears the selection, by passing null on. An enemy that is unknown or already dead
    // leaves the present selection as it was.
    if (entry.fightIndex != 0) {
        enemy = battle.getRsmByFightIndex(entry.fightIndex);
        if (!enemy || enemy->isDie()) return;
    }
    battle.model.setAutlFightSelectTarget(enemy);
}

void apply(const FightLogRecordFightRolePosition& entry, Battle& battle) {
    for (const auto& [fightIndex, position] : entry.position) {
        const RoleStateMachine* fighter = battle.getRsmByFightIndex(fightIndex);
        if (!fighter || fighter->frm->currentPosition == position) continue;
        log::warning("currentPostion Not Same,log:{} now:{}", position, fighter->frm->currentPosition);
        fighter->frm->currentPosition = position;
    }
}

/// The start and the teams have set the fight up, and the speed is the viewer's to choose.
void apply(const auto&, Battle&) {}

// A difference is only logged. The callers step past the entry either way, so one odd draw does
// not hold up the rest.
template <class Number>
void compareDraws(int recordedIndex, Number recorded, const FightRoleModel& fighter, Number drawn) {
    if (recordedIndex != fighter.fightIndexId || recorded != drawn)
        log::warning("randomf : {}-{} now: {}-{}", recordedIndex, recorded, int{fighter.fightIndexId}, drawn);
}

}  // namespace

ReplayCheck::ReplayCheck(FightLogs logs) : logs_(std::move(logs)) {
    // The size is tested first, since the later tests index into the entries.
    const bool isFight = logs_.size() > kRightTeamEntry && isAnyOf<FightLogFightStart>(logs_.front()) &&
                         canTakeTheField(logs_[kLeftTeamEntry], true) && canTakeTheField(logs_[kRightTeamEntry], false);
    if (!isFight) throw FormatError("The record does not begin with a fight between two teams");
    doUntilNextStateChange(nullptr);
}

BattleSetup ReplayCheck::setup() {
    // `std::get` relies on the constructor having found a start and two teams at these places.
    return {.teamLeft = std::get<FightLogTeam>(logs_[kLeftTeamEntry]).team,
            .teamRight = std::get<FightLogTeam>(logs_[kRightTeamEntry]).team,
            .seed = start().seed,
            .ftype = FightType::BattleRecord,
            .recordType = start().ftype,
            .replayCheck = this};
}

void ReplayCheck::doFightLog(RoleStateMachine& fighter, RoleStateNames state) {
    Battle& battle = fighter.battle;
    // A fight that runs on past the record counts as using it up only when no result was read and
    // the turn limit is not yet reached. At the limit, the end of the record is taken as an
    // ordinary end.
    if (currentIndex_ == logs_.size()) {
        if (!result_ && isBeforeTurnLimit(battle)) isUsedUp_ = true;
        return;
    }
    // An entry of another kind stays where it is for the method that takes it, and does not count
    // as a mismatch.
    const auto* expected = next<FightLogStateChange>();
    if (!expected) return log::warning("wrong log tyep");

    const FightLogStateChange seen{fighter.frm->fightIndexId, fighter.frm->currentRound, state};
    // This has to be settled before `consume`, which may apply a finish and pause the battle; a
    // paused battle accepts any state, so the last comparison would always succeed.
    const bool matches = seen == *expected || areBothEntrance(state, expected->state) || battle.model.isPause();
    consume(&battle);
    if (!matches) countMismatch(*expected, seen, battle);
}

void ReplayCheck::countMismatch(const FightLogStateChange& expected, const FightLogStateChange& seen,
                                const Battle& battle) {
    // With a tolerance of 10, mismatches 1 to 10 are logged, the tenth also calls `onStrayed`, and
    // from the eleventh on they are only counted. If a result is known or the limit is reached at
    // the tenth, the callback never runs, because the count equals 10 just once.
    if (++logErrorTime_ > kToleratedMismatches) return;
    log::warning("wrong log:{} {} {} {}", expected.roleindex, expected.rname(), seen.roleindex, seen.rname());
    if (logErrorTime_ == kToleratedMismatches && !result_ && isBeforeTurnLimit(battle)) onStrayed();
}

void ReplayCheck::doPositionFightLog(Battle& battle) {
    if (!next<FightLogRecordFightRolePosition>()) return;
    // Applied here by hand, because `doUntilNextStateChange` stops at a checkpoint and never
    // applies one.
    doOneFL(logs_[currentIndex_], battle);
    consume(&battle);
}

void ReplayCheck::doOneRandomfFightLog(const FightRoleModel& fighter, float value) {
    // Draws after the end of the record pass quietly; without this test each would be logged as a
    // wrong entry.
    if (currentIndex_ == logs_.size()) return;
    const auto* recorded = next<FightLogRandomVf>();
    if (!recorded) return log::warning("not random f");
    compareDraws(recorded->fightIndex, recorded->vf, fighter, value);
    consume(fighter.battle());
}

void ReplayCheck::doOneRandomiFightLog(const FightRoleModel& fighter, int value) {
    if (currentIndex_ == logs_.size()) return;
    const auto* recorded = next<FightLogRandomVi>();
    if (!recorded) return log::warning("not random i");
    compareDraws(recorded->fightIndex, recorded->vi, fighter, value);
    consume(fighter.battle());
}

void ReplayCheck::consume(Battle* battle) {
    // The step comes first, or the loop would stop at once on the checkpoint just taken.
    ++currentIndex_;
    doUntilNextStateChange(battle);
}

void ReplayCheck::doUntilNextStateChange(Battle* battle) {
    for (; currentIndex_ < logs_.size() && !isCheckpoint(logs_[currentIndex_]); ++currentIndex_)
        if (battle) doOneFL(logs_[currentIndex_], *battle);
}

void ReplayCheck::doOneFL(const BaseFightLog& entry, Battle& battle) {
    if (const auto* finish = std::get_if<FightLogFightFinish>(&entry)) {
        result_ = finish->result;
        // The pause also makes `doFightLog` accept whatever states still come.
        battle.model.setPause(true);
    } else {
        std::visit([&battle](const auto& kind) { apply(kind, battle); }, entry);
    }
}

}  // namespace velmora
