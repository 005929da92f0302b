#pragma once

#include <memory>

#include "platform/base/Callback.h"
#include "platform/base/TypeInfo.h"

namespace velmora {

class PreloaderVL;
struct SkeletonData;

/// Takes the player from an accepted login to the main page, and back to the login screen when the login is lost.
class PreLoaderController {
public:
    static PreLoaderController& instance();

    /// No figure needs preparing before the login, so this calls back at once.
    void initRoles(Callback cb, int /*code*/ = 0) { cb(); }
    /// Empties the configuration store and fills it again. `process` gets the installed fraction.
    void loadConfig(Callback cb, CallbackOf<float> process = {});
    /// Reads the opening fight's boss off the main thread. It never calls back when that fails.
    void initBigBoss(Callback cb = {});
    /// Loads the player's records, one kind after another, and then shows the main page. A refused kind keeps what the
    /// store held of it; without the profile, a main character or the login itself the way ends in a box.
    void loadUserInfo();
    void showMainPage();
    /// Back to the login screen. Models keep what they hold until another player logs in (see `PlayerScope`).
    void reloadGame();

    /// The veil shows the start-up's progress, so this opens nothing and never calls back.
    void showPreloading(Callback /*cb*/) {}
    /// Closes `preloadingScreen`, if there is one.
    void closePreloading();
    Ref<PreloaderVL> preloadingScreen;

    // The application fills these.
    /// Given the login's code once tables and content are in. It leads to `loadUserInfo`, for a known player at once.
    CallbackOf<int> openRoleCreation;
    /// As soon as the profile says who is playing.
    Callback openPushSocket;
    Callback openMainPage;
    /// For features that hold on to something of the scene that is about to go.
    CallbackList<> beforeReload;

    static void describe(Members<PreLoaderController>& members);

private:
    PreLoaderController() = default;

    /// Held so that it stays loaded.
    std::shared_ptr<SkeletonData> openingBoss_;
};

}  // namespace velmora
