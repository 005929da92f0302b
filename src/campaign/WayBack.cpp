/*
 * Moves the player between the campaign map and the screens that wait behind it or open over it.
 */
#include "campaign/WayBack.h"

#include "battle/scene/FightController.h"
#include "campaign/DungeonMainController.h"
#include "equipment/StrengthController.h"
#include "heroes/RoleMercenaryController.h"
#include "shop/MysteryShopController.h"

namespace velmora::wayBack {

bool showWaitingScreen() {
    // At most one screen is shown: the equipment screen is tried only when the mercenary screen
    // reports that it had nothing to show.
    return RoleMercenaryController::instance().SetViewVisible(true) ||
           StrengthController::instance().SetDiffViewVisible(true);
}

void closeWaitingScreens(bool isForced) {
    StrengthController::instance().HideDiffView(isForced);
    RoleMercenaryController::instance().HideView();
}

void toMysteryShop() {
    // The map comes back when the shop cannot open.
    const FightType track = FightController::instance().currFightType;
    // The track is read before the map is hidden and captured by value, so the callback reopens
    // the same one even if the controller's fight type has changed by then.
    DungeonMainController::instance().HideDungeonMainVL();
    MysteryShopController::instance().ShowView(0, false,
                                               [track] { DungeonMainController::instance().ShowDungeonMainVL(track); });
}

}  // namespace velmora::wayBack
