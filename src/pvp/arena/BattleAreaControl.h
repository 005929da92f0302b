#pragma once

#include "screen/Screens.h"

namespace velmora {

/// The ways into the arena screens. They are not in this build, so none is ever open.
class BattleAreaControl {
public:
    static BattleAreaControl& instance() {
        static BattleAreaControl controller;
        return controller;
    }

    bool isViewOpen() const { return false; }
    void HideBattle() {}
    /// The arena itself, from the town.
    void ShowBattle() { featureUnavailable("Arena"); }
    /// The list of opponents.
    void ShowSelect() { featureUnavailable("Arena"); }
    void HideSelect() {}
    void ShowRecords(int /*dungeonId*/) { featureUnavailable("Replays"); }
    /// Moves the arena, its records and its list of opponents out of sight or back. Whether the records or the list
    /// are there.
    bool MoveSelectVisible(bool /*isVisible*/) { return false; }
    /// Tells the open arena screen that the player is back from the sky arena's defence groups.
    void OnBackSkyBattleDefend() {}
};

}  // namespace velmora
