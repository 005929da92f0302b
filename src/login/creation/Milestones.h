#pragma once

#include <string_view>

#include "foundation/util/SelfAnalyze.h"
#include "net/bridge/PlatformInterface.h"

namespace velmora {

/// Tells the publisher and the analytics how far a new player has come.
inline void reportMilestone(std::string_view event) {
    PlatformInterface::instance().trackUserDefineEvent(event);
    SelfAnalyze::trackEvent(event, "flow");
}

}  // namespace velmora
