#pragma once

#include <vector>

#include "foundation/json/JsonData.h"

namespace velmora {

struct ChapterStages;

/// What a chapter pays for the stars earned on one of its tracks, and what the player has taken of it.
struct StarAwards {
    struct Tier {
        int needStars = 0;
        JsonData awards;
        bool isReached = false, isCollected = false;

        bool isWaiting() const { return isReached && !isCollected; }
    };

    explicit StarAwards(const ChapterStages& stages);

    bool IsCanGetStarsAwards() const;
    /// How near the highest tier is, from 0 on. A chapter without awards is complete.
    float getStarsAwardsProgress() const;

    int chapterId = 0;
    /// As the server counts tracks here: 0 for normal, 1 for hard.
    int dungeonType = 0;
    int stars = 0, mostNeeded = 0;
    std::vector<Tier> tiers;
};

}  // namespace velmora
