#pragma once

#include "platform/base/Ref.h"

namespace velmora {

class RoleChangeLan;
class RoleChangeNameView;
class RoleHeadIconView;
class RoleSignView;

/// Opens and closes the settings panel and the small editors of the profile. Each Show closes its screen first when it
/// is open already.
class RoleSignController {
public:
    static RoleSignController& instance();

    /// Fetches the player's counters first when they are not there yet.
    void ShowView();
    /// Slides the panel away and then destroys it.
    void HideView();

    /// For a player who has not rated the game yet.
    void ShowEvaluateView();
    void HideEvaluateView();

    void ShowHeadView();
    void HideHeadView();
    void ShowChangeNameView();
    void HideChangeNameView();
    void ShowChangeLan();
    void HideChangeLan();

private:
    Ref<RoleSignView> view;
    Ref<RoleHeadIconView> headView;
    Ref<RoleChangeNameView> changeNameView;
    Ref<RoleChangeLan> changeLan;
};

}  // namespace velmora
