#pragma once

#include "platform/base/Ref.h"

namespace velmora {

class FriendsInfoVL;
class FriendsVL;
class SelectFriendFightVL;

/// The ways into the friends' screens.
class FriendsController {
public:
    static FriendsController& instance();

    /// Opens on the messages (0), the friend list (1) or the search (2).
    void ShowFriendsVL(int page);
    void HideFriendsVL();
    /// Draws the open page of the friends screen again.
    void UpdateList();
    /// Moves the friends screen and the card out of sight or back, while another player's character is shown.
    void MoveFriendsVLVisible(bool isVisible);

    /// A fresh card in place of any other; the caller fills it.
    FriendsInfoVL& ShowInfoVL();
    /// Slides the card away.
    void HideInfoVL();
    void HideInfoVLImmediately();
    /// Fetches a player's record and shows their card, if they have a character. A non-zero `aa` offers the arena's
    /// challenge of that player.
    void ShowPlayer(int uid, int aa = 0);
    /// The player's own card.
    void ShowMyCard();

    /// The picker of a unit to borrow for the next fight.
    void ShowSelectFriendFightVL();
    void HideSelectFriendFightVL();

private:
    Ref<FriendsVL> _vl;
    Ref<FriendsInfoVL> _info;
    Ref<SelectFriendFightVL> picker_;
};

}  // namespace velmora
