/*
 * Shows the free points and passes the closing to RoleManagerController, which holds the reference
 * to this screen.
 */
#include "heroes/RoleManagerVL.h"

#include "heroes/RoleManagerController.h"
#include "heroes/RoleManagerRender.h"
#include "platform/widgets/Label.h"

namespace velmora {

void RoleManagerVL::Init(int /*currSelectPos*/) {}

void RoleManagerVL::InitAddPoint() {}

void RoleManagerVL::setRemain(int points) {
    _remain = points;
    label("label_remain").setText(std::to_string(points));
    // With `_configPoint` at 10, setRemain(10) hides the button and setRemain(9) shows it.
    show("btn_reset", points != _configPoint);
}

void RoleManagerVL::OnOk() {}

void RoleManagerVL::OnReset() {}

void RoleManagerVL::OnReturn() {
    RoleManagerController::instance().HideRoleManager();
}

}  // namespace velmora
