#pragma once

#include <optional>

#include "platform/base/Callback.h"

namespace velmora {

/// What the main page reads of the features whose records load with their own screens. Each is empty until then. The
/// application fills these.
struct MainPageHooks {
    using Count = Delegate<std::optional<int>()>;

    static inline Count freeLuckyChests, towerResetsToday, expeditionsLeft, arenaScore;
};

}  // namespace velmora
