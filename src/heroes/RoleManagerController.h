#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace velmora {

class RoleEmployVL;
class RoleManagerVL;

/// The screens on which the player hires a further main character and shares out weight points. They are kept ready,
/// but the game offers neither yet: the two ways in do nothing.
class RoleManagerController {
public:
    static RoleManagerController& instance();

    void ShowEmploy();
    /// `currPos` is the place of the character that the caller shows.
    void ShowRoleManager(int currPos = 0);
    /// Opens the hiring screen.
    void InitEmployView();
    /// Runs `EventHideEmploy` also when no screen was open.
    void HideEmploy();
    void HideRoleManager();

    Ref<RoleEmployVL> _vl;
    Ref<RoleManagerVL> _rolemgr_vl;
    /// Run after the hiring screen has closed.
    Callback EventHideEmploy;

private:
    RoleManagerController() = default;
};

}  // namespace velmora
