#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "battle/core/Battle.h"
#include "battle/core/record/FightLog.h"

// Whole fights at once, with no scene.
namespace velmora {

class FightRecord;

/// Numbers the fighters, promotes the elite and, if there is a record, starts it and makes it the setup's recorder.
void prepareFight(BattleSetup& setup, FightRecord* record, const std::string& background = {},
                  const std::string& sceneEffect = {});

struct ComputedFight {
    bool leftWon = false;
    int turns = 0;
    std::string record;
};

/// Prepares the fight and has both sides fight it automatically. Throws `StateError` for one that does not end.
ComputedFight computeFight(BattleSetup setup, const std::string& background = {});

struct ReplayReport {
    /// What the record says, if the replay got that far.
    std::optional<FightOutcome> result;
    int mismatches = 0;
};

/// Replays a record. Throws for one that cannot be read.
ReplayReport checkRecord(std::string_view record);

}  // namespace velmora
