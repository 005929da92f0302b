#pragma once

#include "screen/Screens.h"

namespace velmora {

/// The main character's panel. It is not in this build, so it is never open.
class AvatarPanelController {
public:
    static AvatarPanelController& instance() {
        static AvatarPanelController controller;
        return controller;
    }

    /// For `RefreshRoleInfo`: also rebuilds the figure and the equipment slots.
    static constexpr int kWithFigure = 10;

    void showAvatarPanel() { featureUnavailable("Main character"); }
    void closeAvatarPanel() {}
    void RefreshRoleInfo(int /*t*/) {}
};

}  // namespace velmora
