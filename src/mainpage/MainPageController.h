#pragma once

#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace velmora {

class MainPageVL;

/// Opens and closes the town that every feature returns to, and fetches what it shows after a login.
class MainPageController {
public:
    static MainPageController& instance();

    /// Builds the screen afresh, switched off unless `show`.
    void showMainPage(bool show = true);
    void hideMainPage();
    /// Moves the screen out of sight or back. False when there is none.
    bool MoveMainPageVisible(bool isVisible);

    /// One of the game's tips, at random.
    std::string GetBoardCast();

    Ref<MainPageVL> mp;
};

}  // namespace velmora
