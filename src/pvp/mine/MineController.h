#pragma once

#include "screen/Screens.h"

namespace velmora {

/// The way into the mine map, which is not in this build.
class MineController {
public:
    static MineController& instance() {
        static MineController controller;
        return controller;
    }

    void showMinePanel(bool /*show*/) { featureUnavailable("Mine War"); }
};

}  // namespace velmora
