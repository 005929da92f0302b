#pragma once

#include "platform/base/Ref.h"

namespace velmora {

class SelectFriendFightVL;

/// The ways into the friends' screens.
class FriendsController {
public:
    static FriendsController& instance();

    /// Fetches a player's record and shows it.
    void ShowPlayer(int uid);

    /// The picker of a unit to borrow for the next fight.
    void ShowSelectFriendFightVL();
    void HideSelectFriendFightVL();
    /// Moves the friends' screen and a player's card out of sight or back. They are not in this build.
    void MoveFriendsVLVisible(bool /*isVisible*/) {}

private:
    Ref<SelectFriendFightVL> picker_;
};

}  // namespace velmora
