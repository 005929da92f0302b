#pragma once

#include "screen/Screens.h"

namespace velmora {

/// The way into the VIP screen, which is not in this build.
class VIPController {
public:
    static VIPController& instance() {
        static VIPController controller;
        return controller;
    }

    /// `onJump` closes the screen beneath when the VIP screen leads the player elsewhere.
    void ShowView(Callback /*onJump*/ = {}) { featureUnavailable("VIP"); }
};

}  // namespace velmora
