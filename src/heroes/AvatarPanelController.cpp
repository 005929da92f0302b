/*
 * Opens, refreshes, hides and closes the main character's panel through one shared controller,
 * whose `_vl` refers to the panel. Both ways of showing it close an open panel first and then go
 * through `open`, which differs only in the records that it is given. The refresh and visibility
 * calls first test whether the panel is open, so they may be made at any time.
 */
#include "heroes/AvatarPanelController.h"

#include "foundation/util/SelfAnalyze.h"
#include "heroes/AvatarPanelVL.h"
#include "heroes/RoleMercenaryController.h"
#include "player/RoleMercenaryModel.h"
#include "screen/GCUtil.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "AvatarPanel/AvatarChange";

}  // namespace

AvatarPanelController& AvatarPanelController::instance() {
    static AvatarPanelController controller;
    return controller;
}

void AvatarPanelController::showAvatarPanel() {
    closeAvatarPanel();
    const UserModel& player = UserModel::instance();
    open(player.userRoles, player.userEquips, player.userSkills);
    SelfAnalyze::TrackBeginPage(kTemplate);
}

void AvatarPanelController::ShowOtherRoleAvatar(const RoleList& roles, const EquipList& equips,
                                                const SkillList& skills) {
    // A second panel over the first would leave the first where nothing can close it.
    closeAvatarPanel();
    open(roles, equips, skills);
}

void AvatarPanelController::open(const RoleList& roles, const EquipList& equips, const SkillList& skills) {
    // The pickers that serve heroes and the main character alike then act on the main character.
    RoleMercenaryModel::instance().currSelected = nullptr;
    // The panel is initialised before it receives its records.
    _vl = openScreen<AvatarPanelVL>(kTemplate);
    _vl->init();
    _vl->installData(roles, equips, skills);
}

void AvatarPanelController::closeAvatarPanel() {
    // When there was nothing to close, no assets are unloaded and no page end is reported.
    if (!closeScreen(_vl)) return;
    GCUtil::UnloadUnusedAssets();
    SelfAnalyze::TrackEndPage(kTemplate);
}

bool AvatarPanelController::isShowing() const {
    return isOpen(_vl);
}

void AvatarPanelController::RefreshRoleInfo(int t) {
    if (isOpen(_vl)) _vl->RefreshRoleInfo(t);
}

bool AvatarPanelController::SetViewVisible(bool b) {
    // Runs before the test, so the pop-up is closed even when no panel is open.
    RoleMercenaryController::instance().HideStarsView();
    if (!isOpen(_vl)) return false;
    _vl->object().setActive(b);
    return true;
}

}  // namespace velmora
