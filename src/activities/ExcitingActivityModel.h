#pragma once

#include <string>
#include <vector>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"
#include "player/PlayerScope.h"

namespace velmora {

/// The welfare activity, 29: the player's record and its items: claimed, out of reach and ready.
struct ExcitingActivityModel {
    static constexpr int kActivityId = 29;
    /// Each entry is the item's fields, split at "_".
    using Entries = std::vector<std::vector<std::string>>;

    static ExcitingActivityModel& instance() { return perPlayer<ExcitingActivityModel>(); }

    /// Entry "29" of the activity data; absent until a reply carries it.
    JsonData activityJD;
    Entries gotList, unablegetList, cangetList;

    /// Claims or buys one row of a tab. Calls back on success only.
    void getCompositeWelfareAward(int type, int actid, int actidx, int need, Callback callback = {});
    /// From `activityJD`; a missing text gives an empty list.
    void rebuildLists();
};

}  // namespace velmora
