#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace velmora {

class MainPageVL;
class SceneObject;

/// Whether a screen is a feature's, as the town is, and not a pop-up, a banner, the tutorial or the veil above them.
bool isFeatureScreen(const SceneObject& screen);
/// Whether a feature's screen other than the town is open and not closing.
bool isAnyScreenBesideTheTown();

/// Opens and closes the town that every feature returns to, and fetches what it shows after a login.
class MainPageController {
public:
    static MainPageController& instance();

    /// Builds the screen afresh, switched off unless `show`.
    void showMainPage(bool show = true);
    void hideMainPage();
    bool isShowing() const;
    /// Moves the screen out of sight or back. False when there is none.
    bool MoveMainPageVisible(bool isVisible);
    /// Unfolds the side rail, so that a lesson finds the buttons where it points.
    void unfoldRail();

    /// Gives way to the screen that `open` brings up, at once or after its requests. When none comes, because it is
    /// unavailable or a request fails, the town stays or comes back.
    void leaveFor(const Callback& open);

    /// Ends a login: reveals the screen to a returning player, and fetches the state of every feature. After that a
    /// returning player gets the notice board, and a new one the opening story and the first fight.
    void onlyShowMainPage();
    /// The login is over, so its answers count no more.
    void abandonStartUp() { request_count = 0; }

    /// One of the game's tips, at random.
    std::string GetBoardCast();

    Ref<MainPageVL> mp;

private:
    void FirstEnterScene();
    void SynchResponse();
    void goOnAfterFailures();
    void startPlaying();
    void beginTheTale();
    void showTownIfNoFight();

    /// The answers that the start-up still waits for.
    int request_count = 0;
    /// Counts the towns built and the doors taken from them, so that a door's wait knows when the player has moved on.
    int visits_ = 0;
    /// The tips, read once for the whole run.
    std::optional<std::vector<std::string>> randomBoardCast;
};

}  // namespace velmora
