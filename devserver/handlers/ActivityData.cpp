// The player's entries of the server's activity data.

#include "handlers/ActivityData.h"

namespace velmora::server::activityData {
namespace {

std::map<int, Entry>& registry() {
    // Built on first use, because constants in other source files call `add` during start-up.
    static std::map<int, Entry> entries;
    return entries;
}

}  // namespace

bool add(int activityId, Entry entry) {
    // The first entry of an id stays; a second one is not stored and gives false.
    return registry().emplace(activityId, entry).second;
}

Json entries(const Player& player) {
    Json all = Json::object();
    for (const auto& [id, entry] : registry())
        if (Json shown = entry(player); !shown.is_null()) all[std::to_string(id)] = std::move(shown);
    return all;
}

}  // namespace velmora::server::activityData
