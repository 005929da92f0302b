/*
 * Keeps the two screens behind one shared controller, which holds the reference to each that is
 * open. Opening fills `_vl` before the screen is set up through it, and closing goes through the
 * same reference.
 */
#include "heroes/RoleManagerController.h"

#include "heroes/RoleEmployVL.h"
#include "heroes/RoleManagerVL.h"
#include "screen/GCUtil.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr std::string_view kEmployTemplate = "RoleEmploy/RoleEmploy";

}  // namespace

RoleManagerController& RoleManagerController::instance() {
    static RoleManagerController controller;
    return controller;
}

void RoleManagerController::ShowEmploy() {}

void RoleManagerController::InitEmployView() {
    _vl = openScreen<RoleEmployVL>(kEmployTemplate);
    _vl->object().setActive(true);
    _vl->Init();
}

void RoleManagerController::ShowRoleManager(int /*currPos*/) {}

void RoleManagerController::HideEmploy() {
    // Unused assets are unloaded only when closeScreen reports true.
    if (closeScreen(_vl)) GCUtil::UnloadUnusedAssets();
    if (EventHideEmploy) EventHideEmploy();
}

void RoleManagerController::HideRoleManager() {
    if (closeScreen(_rolemgr_vl)) GCUtil::UnloadUnusedAssets();
}

}  // namespace velmora
