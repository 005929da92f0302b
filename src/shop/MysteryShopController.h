#pragma once

#include "screen/Screens.h"

namespace velmora {

/// The way into the shop screen, which is not in this build.
class MysteryShopController {
public:
    static MysteryShopController& instance() {
        static MysteryShopController controller;
        return controller;
    }

    void ShowView(int /*toggleIndex*/ = 0, bool /*isLucky*/ = false) { featureUnavailable("Shop"); }
};

}  // namespace velmora
