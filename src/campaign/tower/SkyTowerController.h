#pragma once

#include "platform/base/Ref.h"

namespace velmora {

class SkyTowerView;

/// The ways into the tower's screens.
class SkyTowerController {
public:
    static SkyTowerController& instance();

    /// Fetches the climb, and then opens its map.
    void ShowTowerView();
    void HideTowerView();
    /// Offers the cards of the cell that has just been won, unless the tower is finished.
    void offerCards();

    Ref<SkyTowerView> skyTowerView;
};

}  // namespace velmora
