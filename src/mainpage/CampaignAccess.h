#pragma once

#include <optional>
#include <vector>

#include "battle/core/FightType.h"
#include "platform/base/Callback.h"

/// All that the main page and the tutorial ask of the campaign and its line-up.
namespace velmora::campaignAccess {

void fetchProgress(Callback done);
/// The first stage not yet cleared; empty until the progress is loaded.
std::optional<int> nextStage(bool isHard = false);
/// The stage of the last fight, if it was won.
std::optional<int> lastWonStage();
/// Whether an open activity chapter has fights left today; empty until the progress is loaded.
std::optional<bool> hasActivityFightsLeft();

/// Fetches the progress first if need be. With 0 for both it opens where the player has got to.
void showMap(FightType track, int chapter = 0, int stage = 0);
void showEyeOpening();
void chooseNormalTrack();
/// With the line-up as it stands, and no friend's help. `started` runs once the server has let the fight begin, just
/// before its scene opens; a refusal leaves everything where it was.
void startFight(int stage, int chapter, Callback started = {});

/// The types of the line-up's heroes, in order.
std::vector<int> heroesInLineUp();

}  // namespace velmora::campaignAccess
