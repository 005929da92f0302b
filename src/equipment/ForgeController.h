#pragma once

#include "screen/Screens.h"

namespace velmora {

/// The way into the forge's timing game, which is not in this build.
class ForgeController {
public:
    static ForgeController& instance() {
        static ForgeController controller;
        return controller;
    }

    /// Reads the alchemy record, which must have been fetched.
    void ShowForgeGamesView() { featureUnavailable("Forge"); }
    bool isShowingGame() const { return false; }
};

}  // namespace velmora
