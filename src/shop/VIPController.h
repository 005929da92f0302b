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

    void ShowView() { featureUnavailable("VIP"); }
};

}  // namespace velmora
