#pragma once

#include "game/Player.h"

// The player's entries of the server's activity data, which `UserActivity.getUserActivity` and the events' own replies
// send as one JSON text keyed by activity id. A feature whose event has an entry adds it here.
namespace velmora::server::activityData {

/// The player's entry of a running event, or null while it does not run.
using Entry = Json (*)(const Player& player);

/// Called by a constant at namespace scope, as `Registration` is.
bool add(int activityId, Entry entry);

/// The entries of every event that runs, by id as text.
Json entries(const Player& player);

}  // namespace velmora::server::activityData
