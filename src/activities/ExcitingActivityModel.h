#pragma once

#include <string>
#include <vector>

#include "player/PlayerScope.h"

namespace velmora {

/// The welfare activity's items: claimed, out of reach and ready.
struct ExcitingActivityModel {
    /// Each entry begins with the item's type and need.
    using Entries = std::vector<std::vector<std::string>>;

    static ExcitingActivityModel& instance() { return perPlayer<ExcitingActivityModel>(); }

    Entries gotList, unablegetList, cangetList;
};

}  // namespace velmora
