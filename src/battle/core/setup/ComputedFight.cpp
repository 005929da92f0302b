/*
 * Runs whole fights without a scene: `computeFight` fights one to its end and returns its record,
 * and `checkRecord` plays a record through a new `Battle` and counts the mismatches.
 */
#include "battle/core/setup/ComputedFight.h"

#include "battle/core/record/FightRecord.h"
#include "battle/core/record/ReplayCheck.h"
#include "battle/core/setup/Teams.h"

namespace velmora {

void prepareFight(BattleSetup& setup, FightRecord* record, const std::string& background,
                  const std::string& sceneEffect) {
    if (!setup.teamLeft || !setup.teamRight) throw ArgumentError("A fight needs two teams");
    numberFighters(*setup.teamLeft, *setup.teamRight);
    promoteElite(*setup.teamRight, setup.ftype);
    if (!record) return;
    // Logged after the numbering and the promotion, so that the record starts from the teams as
    // they will fight.
    record->logFightStart({setup.seed, background, sceneEffect, setup.ftype});
    record->logOneTeam(*setup.teamLeft, true);
    record->logOneTeam(*setup.teamRight, false);
    setup.recorder = record;
}

ComputedFight computeFight(BattleSetup setup, const std::string& background) {
    // Declared before the battle, which gets a pointer to it through the setup, and therefore
    // destroyed after it.
    FightRecord record;
    prepareFight(setup, &record, background);
    Battle battle(std::move(setup));
    battle.placeFighters();
    battle.runIn();
    battle.finishRunIn();
    battle.setAuto(true);
    record.logDoubleSpeed(false);
    battle.startFight();
    battle.runToEnd();
    record.logFightFinish(battle.leftWon() ? FightOutcome::Won : FightOutcome::Lost);
    return {battle.leftWon(), battle.totalRound, *record.saveFightLog()};
}

ReplayReport checkRecord(std::string_view record) {
    ReplayCheck check(FightRecord::readFightLog(record));
    Battle battle(check.setup());
    // The replay ends when the record's result is reached, when its entries run out or when the
    // battle itself is over.
    const auto hasEnded = [&] { return check.result() || check.isUsedUp() || battle.phase() == Battle::Phase::Over; };
    // A replay that has strayed may wait for ever for a choice that the record has already given away.
    for (int steps = 0; steps < Battle::kStepLimit && !hasEnded(); ++steps)
        battle.advance();
    return {check.result(), check.logErrorTime()};
}

}  // namespace velmora
