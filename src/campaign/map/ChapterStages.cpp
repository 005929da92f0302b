/*
 * Sorts a chapter's listed stage ids into main and sub-stages, and reads the player's progress and
 * stars from DungeonModel.
 */
#include "campaign/map/ChapterStages.h"

#include <algorithm>

#include "campaign/DungeonModel.h"
#include "foundation/config/rows/CampaignRows.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

constexpr int kStagesPerMainStage = 4;

}  // namespace

ChapterStages::ChapterStages(Row<config_chapter> row, bool hard) : chapter(std::move(row)), isHard(hard) {
    int position = 0;
    // On the normal track each fourth id is a main stage: of eight ids, the fourth and the eighth.
    // On the hard track all are, and position is not even counted.
    for (const int id : idsOf(isHard ? chapter->dungeonHard : chapter->dungeon)) {
        const bool isMain = isHard || ++position % kStagesPerMainStage == 0;
        (isMain ? mainStages : subStages).push_back(id);
    }
}

std::vector<int> ChapterStages::idsOf(const std::string& list) {
    std::vector<int> ids;
    // Empty entries are dropped, so an empty list gives no ids and a trailing comma adds none.
    for (const std::string& entry : text::withoutEmpty(text::split(list, ',')))
        ids.push_back(parseInt(entry));
    return ids;
}

int ChapterStages::progressOn(bool isHard) {
    const UserDungeonVO& progress = DungeonModel::instance().progress();
    return isHard ? progress.dungeon_hard : progress.dungeon;
}

bool ChapterStages::holds(int stageId) const {
    return std::ranges::count(mainStages, stageId) + std::ranges::count(subStages, stageId) > 0;
}

int ChapterStages::stars() const {
    int total = 0;
    // Sub-stages add nothing to the total.
    for (const int id : mainStages)
        total += DungeonModel::instance().progress().GetStar(id)[0];
    return total;
}

int ChapterStages::openLevel() const {
    return isHard ? chapter->hardOpenLevel : chapter->openLevel;
}

}  // namespace velmora
