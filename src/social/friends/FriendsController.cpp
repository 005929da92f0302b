#include "social/friends/FriendsController.h"

#include "campaign/DungeonController.h"
#include "screen/Screens.h"
#include "social/friends/SelectFriendFightVL.h"

namespace velmora {

FriendsController& FriendsController::instance() {
    static FriendsController controller;
    return controller;
}

void FriendsController::ShowPlayer(int uid) {
    DungeonController::instance().ShowOtherRoleInfoVL(uid, 0);
}

void FriendsController::ShowSelectFriendFightVL() {
    HideSelectFriendFightVL();
    picker_ = &openScreen<SelectFriendFightVL>("Friends/SelectFriendFight");
    picker_->Init();
}

void FriendsController::HideSelectFriendFightVL() {
    if (isOpen(picker_)) picker_->close();
}

}  // namespace velmora
