#pragma once

#include <optional>
#include <string>

#include "platform/base/Callback.h"

namespace velmora {

/// What reports, orders and events say about who is playing.
struct PlayerIdentity {
    int uid = 0;
    std::string name;
    int level = 0;

    /// Empty until a profile has loaded. The application fills it.
    static inline Delegate<std::optional<PlayerIdentity>()> source;

    static PlayerIdentity currentOrNobody() { return source().value_or(PlayerIdentity{}); }
};

}  // namespace velmora
