#pragma once

#include "screen/Screens.h"

namespace velmora {

/// The way into the guild screen, which is not in this build.
class TeamGroupController {
public:
    static constexpr int kBossPage = 5;

    static TeamGroupController& instance() {
        static TeamGroupController controller;
        return controller;
    }

    void ShowView(int /*page*/ = 0) { featureUnavailable("Guild"); }
    void fightGuildBoss() { featureUnavailable("Guild"); }
};

}  // namespace velmora
