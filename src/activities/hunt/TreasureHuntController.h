#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace velmora {

class TreasureHuntView;
class TreasureHuntView2;

/// Opens and closes the two treasure hunts.
class TreasureHuntController {
public:
    static TreasureHuntController& instance();

    /// Each fetches the player's hunts first; `call` runs just before the screen opens.
    void ShowView(Callback call = {});
    void ShowView2(Callback call = {});
    void HideView();
    void HideView2();
    /// Refreshes the first hunt's line of points to spend, when it is open.
    void UpdateEnableScore();

    Ref<TreasureHuntView> _view;
    Ref<TreasureHuntView2> _view2;
};

}  // namespace velmora
