#pragma once

#include "game/Player.h"

namespace velmora::server {

/// Adds a feature's entries to the player's activity data, the object by activity id that
/// "UserActivity.getUserActivity" and the replies of the activities carry as a JSON text. A constant of this type, at
/// namespace scope, enrols its function.
class ActivityEntries {
public:
    using Add = void (*)(const Player& player, Json& activities);

    explicit ActivityEntries(Add add);

    /// Every enrolled feature's entries, added to `activities`.
    static void addAll(const Player& player, Json& activities);
};

}  // namespace velmora::server
