#include "campaign/WayBack.h"

#include "campaign/DungeonMainController.h"
#include "equipment/StrengthController.h"
#include "heroes/RoleMercenaryController.h"
#include "shop/MysteryShopController.h"

namespace velmora::wayBack {

bool showWaitingScreen() {
    return RoleMercenaryController::instance().SetViewVisible(true) ||
           StrengthController::instance().SetDiffViewVisible(true);
}

void closeWaitingScreens(bool isForced) {
    StrengthController::instance().HideDiffView(isForced);
    RoleMercenaryController::instance().HideView();
}

void toMysteryShop() {
    DungeonMainController::instance().HideDungeonMainVL();
    MysteryShopController::instance().ShowView(0, false);
}

}  // namespace velmora::wayBack
