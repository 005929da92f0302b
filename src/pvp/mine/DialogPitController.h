#pragma once

#include "platform/base/Callback.h"
#include "screen/Screens.h"

namespace velmora {

/// What the line-up can do about the selected pit. The mine war is not in this build.
class DialogPitController {
public:
    static DialogPitController& instance() {
        static DialogPitController controller;
        return controller;
    }

    void AttackMine(Callback /*cb*/) { featureUnavailable("Mine War"); }
    void SetMiningFormation(Callback /*cb*/) { featureUnavailable("Mine War"); }
};

}  // namespace velmora
