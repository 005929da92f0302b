#pragma once

#include "platform/base/Ref.h"

namespace velmora {

class SelectFriendFightVL;

/// The ways into the friends' screens.
class FriendsController {
public:
    static FriendsController& instance();

    /// The picker of a unit to borrow for the next fight.
    void ShowSelectFriendFightVL();
    void HideSelectFriendFightVL();

private:
    Ref<SelectFriendFightVL> picker_;
};

}  // namespace velmora
