/*
 * Shows one candidate for hire and sends the hire to the server through `RoleManagerModel`.
 * `showCandidate` builds the figure and the weapon label from the record that `offeredCandidate`
 * makes out of the tables. `OnEmploy` decides whether to ask first, and `employ` sends the request
 * and closes the screen from its callback. `OnClose` releases the figure before the controller
 * hides the screen.
 */
#include "heroes/RoleEmployVL.h"

#include <fmt/format.h>

#include "common/figures/RoleCreate.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/text/Lan.h"
#include "heroes/RoleManagerController.h"
#include "heroes/RoleManagerModel.h"
#include "net/UrlConfig.h"
#include "net/bridge/Attribution.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageBox.h"

namespace velmora {

UserRoleVO offeredCandidate() {
    const auto rows = tables().randomRoleDic.rows();
    // `front` on an empty table would be undefined, so this case throws instead.
    if (rows.empty()) throw NullError("No candidate can be offered");
    const config_random_role& look = *rows.front();
    UserRoleVO candidate;
    candidate.sex = look.sex;
    candidate.skin = look.skin;
    candidate.hair = look.hair;
    candidate.face = look.face;
    // The pieces are equipment ids; `showCandidate` looks the weapon up in `equipDic` by this one.
    candidate.equipWeapon = look.weapon;
    candidate.equipHair = look.head;
    candidate.equipTop = look.top;
    candidate.equipLow = look.down;
    return candidate;
}

void RoleEmployVL::Init() {
    object("role_pos");
    object("panel_candidate/label_name");
    label("Label").setKey("UI_role_employ");
    onClick("btn_return", &RoleEmployVL::OnClose);
    onClick("panel_candidate/btn_refresh", &RoleEmployVL::OnRefresh);
    onClick("panel_candidate/btn_employ", &RoleEmployVL::OnEmploy);
    showCandidate();
}

void RoleEmployVL::showCandidate() {
    const UserRoleVO candidate = offeredCandidate();
    RoleCreate::createRole(candidate, &object("role_pos"));
    const auto weapon = tables().equipDic.at(candidate.equipWeapon);
    // The sprite follows the weapon's `detailType`: type 2 shows "weaponbg_2".
    sprite("weapon_type/icon_weapon").setSprite(fmt::format("weaponbg_{}", weapon->detailType));
    label("weapon_type/label_weapon").setText(weapon->name());
}

void RoleEmployVL::OnEmploy() {
    const std::string name = label("panel_candidate/label_name").text();
    // A player with two or more characters is asked first, and that hire is not reported to
    // attribution. With one or none, the hire goes out at once and is reported.
    if (UserModel::instance().userRoles.size() > 1) {
        MessageBox::showMessage(lan("UI_employ_somebody", name), MessageBox::kOk, bind(this, [this] { employ(false); }),
                                MessageBox::kCancel, MessageBox::kUsualDepth);
        return;
    }
    employ(true);
}

void RoleEmployVL::employ(bool tellAttribution) {
    // Read from the label again, so the name sent is the one on the screen when the hire goes out.
    const std::string name = label("panel_candidate/label_name").text();
    RoleManagerModel::instance().EmployRole(
        _randomId, name, bind(this, [this, tellAttribution] {
            OnClose();
            // The flag was copied into the callback, so it still holds the choice made when the
            // hire was sent.
            if (!tellAttribution) return;
            try {
                attribution::trackRichEvent(
                    "af_ppe", JsonData::object({{"af_uid", PlatformInterface::instance().vantrUid},
                                                {"ppe", std::to_string(UserModel::instance().profile().level)},
                                                {"server", UrlConfig::server}}));
            } catch (const std::exception&) {
                // The hire stands whether or not anybody could be told.
            }
        }));
}

void RoleEmployVL::OnClose() {
    SceneObject& stand = object("role_pos");
    // Takes the first child each time instead of counting up, since the children move down as
    // figures leave. The loop ends only if `releaseRole` takes the figure off the stand at once.
    while (stand.childCount() > 0)
        RoleCreate::releaseRole(stand.childAt(0));
    RoleManagerController::instance().HideEmploy();
}

}  // namespace velmora
