#pragma once

#include "platform/base/Callback.h"

namespace velmora {

class FacebookView;

/// Opens and closes the panel that rewards following the game's social page.
class FacebookController {
public:
    static FacebookController& instance();

    void ShowShare();
    void HideShare();

    /// Runs once the counters say that the reward is taken, so that the main page can drop its button. The application
    /// fills it.
    Callback onClaimed;

private:
    Ref<FacebookView> view_;
};

}  // namespace velmora
