#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace velmora {

class RoleEmployVL;
class RoleManagerVL;

/// Opens and closes the screens on which the player hires a further main character and shares out weight points.
class RoleManagerController {
public:
    static RoleManagerController& instance();

    /// The hiring screen, in place of one that is open.
    void ShowEmploy();
    /// The weight points of every character; `currPos` is the place of the character that the caller shows.
    void ShowRoleManager(int currPos = 0);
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
