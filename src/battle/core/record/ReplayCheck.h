#pragma once

#include <optional>

#include "battle/core/Battle.h"
#include "battle/core/FightListener.h"
#include "battle/core/record/FightLog.h"
#include "platform/base/Callback.h"

namespace velmora {

/// Steers a replay. The fight is computed again from the record's seed and teams; this makes the recorded choices as
/// their moments come, and compares every change of state with the recorded one.
class ReplayCheck : public FightListener, public Tracked {
public:
    static constexpr int kToleratedMismatches = 10;

    /// Throws `FormatError` unless the entries begin with a start and two teams that can take the field.
    explicit ReplayCheck(FightLogs logs);

    const FightLogFightStart& start() const { return std::get<FightLogFightStart>(logs_.front()); }
    /// The recorded fight, with this as its check. It serves one battle.
    BattleSetup setup();

    /// The check at one change of state.
    void doFightLog(RoleStateMachine& fighter, RoleStateNames state);
    void logStateChange(RoleStateMachine& fighter, RoleStateNames state) override { doFightLog(fighter, state); }

    /// Each takes a checkpoint of its kind, if that is the next entry. Only the first corrects a difference.
    void doPositionFightLog(Battle& battle);
    void doOneRandomfFightLog(const FightRoleModel& fighter, float value);
    void doOneRandomiFightLog(const FightRoleModel& fighter, int value);

    /// The mismatches so far.
    int logErrorTime() const { return logErrorTime_; }
    /// Set once the record's last word has been reached, which also pauses the fight.
    std::optional<FightOutcome> result() const { return result_; }
    /// The fight has gone on past the end of a record that has no result.
    bool isUsedUp() const { return isUsedUp_; }

    /// Runs once, inside a step, when the mismatches are no longer tolerated.
    Callback onStrayed;

private:
    template <class Entry>
    const Entry* next() const {
        return currentIndex_ < logs_.size() ? std::get_if<Entry>(&logs_[currentIndex_]) : nullptr;
    }
    /// Moves past the checkpoint, and then on to the next one.
    void consume(Battle* battle);
    /// There is no battle yet for the entries before the first checkpoint.
    void doUntilNextStateChange(Battle* battle);
    void doOneFL(const BaseFightLog& entry, Battle& battle);
    void countMismatch(const FightLogStateChange& expected, const FightLogStateChange& seen, const Battle& battle);

    FightLogs logs_;
    std::size_t currentIndex_ = 0;
    int logErrorTime_ = 0;
    std::optional<FightOutcome> result_;
    bool isUsedUp_ = false;
};

}  // namespace velmora
