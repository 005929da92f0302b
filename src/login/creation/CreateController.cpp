/*
 * Keeps at most one character creation screen open: showing one closes the previous one first,
 * then passes the login's state to the new view.
 */
#include "login/creation/CreateController.h"

#include "login/creation/CreateVL.h"
#include "screen/Screens.h"

namespace velmora {

CreateController& CreateController::instance() {
    static CreateController controller;
    return controller;
}

void CreateController::showCreate(int state) {
    hideCreate();
    _vl = openScreen<CreateVL>("Create/CreateUser");
    _vl->init(state);
}

void CreateController::hideCreate() {
    closeScreen(_vl);
}

}  // namespace velmora
