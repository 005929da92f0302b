/*
 * Turns a chapter's JSON table, whose keys are star thresholds, into tiers that know whether they
 * are reached and collected. The constructor reads all of this once, so a claim shows only in an
 * object built after it.
 */
#include "campaign/map/StarAwards.h"

#include <algorithm>

#include "campaign/DungeonModel.h"
#include "campaign/map/ChapterStages.h"
#include "foundation/config/rows/CampaignRows.h"
#include "foundation/json/JsonMapper.h"
#include "platform/base/Numbers.h"

namespace velmora {

StarAwards::StarAwards(const ChapterStages& stages)
    : chapterId(stages.chapter->id), dungeonType(stages.isHard ? 1 : 0), stars(stages.stars()) {
    const std::string& table = stages.isHard ? stages.chapter->hardStarAwards : stages.chapter->normalStarAwards;
    if (table.empty()) return;
    for (const auto& [threshold, awards] : JsonMapper::ToObject(table).members()) {
        const int needStars = parseInt(threshold);
        // Takes the maximum, so the thresholds may stand in any order in the table.
        mostNeeded = std::max(mostNeeded, needStars);
        tiers.push_back({needStars, awards, stars >= needStars,
                         DungeonModel::instance().progress().isGotAwards(chapterId, dungeonType, needStars)});
    }
}

bool StarAwards::IsCanGetStarsAwards() const {
    return std::ranges::any_of(tiers, &Tier::isWaiting);
}

float StarAwards::getStarsAwardsProgress() const {
    if (tiers.empty()) return 1;
    // 9 stars of 12 give 0.75. The result is not capped, so stars beyond the highest tier give
    // more than 1.
    return mostNeeded == 0 ? 0 : float(stars) / float(mostNeeded);
}

}  // namespace velmora
