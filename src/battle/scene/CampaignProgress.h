#pragma once

#include <optional>

#include "platform/base/Callback.h"

namespace velmora {

/// What a fight needs to know of the player's way through the campaign.
struct CampaignProgress {
    /// The furthest dungeon that the player has reached.
    int dungeon = 0;
    /// Of the dungeon that was asked about: the stars earned, and the fewest turns it was won in (-1 for never).
    int stars = 0;
    int fast_finish_round = -1;

    /// Nothing while no progress is loaded.
    static inline Delegate<std::optional<CampaignProgress>(int dungeonId)> of;
};

}  // namespace velmora
