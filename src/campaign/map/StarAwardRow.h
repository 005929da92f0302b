#pragma once

#include "campaign/map/ChapterStages.h"
#include "campaign/map/StarAwards.h"
#include "screen/View.h"

namespace velmora {

/// The chests under a chapter's map, which open as its stars add up.
class StarAwardRow : public View {
public:
    void Pass3StarAwards(ChapterStages stages);

    /// Asked to show what a chest holds when it cannot be claimed.
    CallbackOf<const StarAwards::Tier&> onReview;

private:
    void showTier(int index, const StarAwards::Tier& tier, int dungeonType);
    void OnStarAwards(int dungeonType, int needStars);

    ChapterStages stages_;
};

}  // namespace velmora
