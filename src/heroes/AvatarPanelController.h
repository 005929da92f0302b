#pragma once

#include "platform/base/Ref.h"
#include "player/UserModel.h"

namespace velmora {

class AvatarPanelVL;

/// Opens the main character's panel: the player's own, or another player's to look at. One is open at a time.
class AvatarPanelController {
public:
    static AvatarPanelController& instance();

    /// For `RefreshRoleInfo`: also rebuilds the figure and the equipment slots.
    static constexpr int kWithFigure = 10;

    /// The player's own, in place of one that is open.
    void showAvatarPanel();
    /// Another player's, read-only, from the records of their details. A panel that is open is closed first.
    void ShowOtherRoleAvatar(const RoleList& roles, const EquipList& equips, const SkillList& skills);
    void closeAvatarPanel();
    bool isShowing() const;
    /// Redraws an open panel after a change elsewhere.
    void RefreshRoleInfo(int t);
    /// Shows or hides an open panel without closing it; false when none is open. Closes the star-up pop-up first.
    bool SetViewVisible(bool b);

    Ref<AvatarPanelVL> _vl;

private:
    void open(const RoleList& roles, const EquipList& equips, const SkillList& skills);
};

}  // namespace velmora
