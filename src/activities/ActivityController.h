#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

class SceneObject;
struct config_activity;

/// The game's side of the activity screen, whose pages, requests and rules are the script "Activity.ActivityVL".
class ActivityController {
public:
    /// The `config_activity` row of the gifts for reaching a level in time.
    static constexpr int kLevelGifts = 24;

    static ActivityController& instance();

    /// Runs the script and hands it its tables, once for each login.
    void StartLua();
    void OnReset() { _init = false; }

    /// The built-in script has none.
    bool hasScreen() const;
    void showActivity(int page);
    /// Closes the script's screen for it, when a limit has stopped the script, and shows the town again.
    void closeStoppedScreen(SceneObject& screen);
    /// Runs `handler` once, when the screen next closes.
    void onNextHide(Callback handler) { OnHideList.add(std::move(handler)); }
    /// Has the script draw its buttons on the main page.
    void ShowGridIcon(SceneObject& luaIcons);

    // These have the script fetch its state.
    void CheckNewAward();
    void RefreshActivityData();
    void UpdateLevelChangedData();
    /// Tells the open screen that a purchase went through.
    void PopMonthSuccess();

    /// By activity id, as the script last published it; absent until then.
    const JsonData& activityData() const { return _activityData; }

    /// Whether an award waits on any page.
    bool activeRedState() const;
    /// Whether the JSON text `str` lists one of the row's awards under "canGet".
    static bool IsCanGetAwards(const std::string& str, const config_activity* cfg_act);
    static bool hasUnclaimedRechargeTier();

private:
    void readSevenDayData();
    void readActivityData();
    /// Orders credited one after another (as the unfinished ones are, after a login) ask for the events' state, and
    /// tell the open screen, once for all of them, a moment after the first.
    void refreshAfterPurchase();
    void tellOfPurchase();
    void onceSoon(bool& due, void (ActivityController::*work)());
    void onHidden();
    void runWhatWaitsForTheScreen();
    bool hasTimedAward() const;
    bool hasSignInAward() const;

    CallbackList<> OnHideList;
    JsonData _json_userSevenData, _activityData;
    bool _init = false;
    bool _refreshDue = false, _tellingDue = false;
    /// The levels with a gift that have not yet caused a refresh.
    std::optional<std::vector<int>> _level_list;
};

}  // namespace velmora
