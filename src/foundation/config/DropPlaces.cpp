/*
 * Turns the chapter and stage tables round into a lookup from item id to the stages that show the
 * item. Each chapter gives its stage list for the wanted kind, each entry is resolved to a stage
 * row, and each item shown there gains a place. Nothing is kept here, so every call goes through
 * all chapters again.
 */
#include "foundation/config/DropPlaces.h"

#include "foundation/config/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

constexpr int kCampaignTag = 0;
constexpr int kActivityTag = 1;
constexpr std::size_t kNormalStagesPerPlace = 4;
constexpr std::string_view kItemDrop = "0";

std::vector<std::string> everyFourth(const std::vector<std::string>& stages) {
    std::vector<std::string> taken;
    // Starts at index 3 and goes on to 7 and 11: ten stages give the fourth and the eighth, and
    // fewer than four give none.
    for (std::size_t index = kNormalStagesPerPlace - 1; index < stages.size(); index += kNormalStagesPerPlace)
        taken.push_back(stages[index]);
    return taken;
}

std::vector<std::string> stagesOf(const config_chapter& chapter, StageKind kind) {
    if (kind == StageKind::Hard) return text::split(chapter.dungeonHard, ',');
    if (kind == StageKind::Hero) return text::split(chapter.dungeonHero, ',');
    // Tag 0 gives normal stages and tag 1 special ones; a chapter with another tag counts for both
    // kinds.
    if (kind == StageKind::Special && chapter.tag != kCampaignTag) return text::split(chapter.dungeon, ',');
    if (kind == StageKind::Normal && chapter.tag != kActivityTag) return everyFourth(text::split(chapter.dungeon, ','));
    return {};
}

std::vector<std::string> itemsShownBy(const config_dungeon& stage) {
    std::vector<std::string> items;
    for (const std::string& drop : text::split(stage.showDrop, ',')) {
        const auto parts = text::split(drop, '_');
        // "0_1203_5" gives item "1203", while "1_1203_5" and a bare "0" give nothing.
        if (parts.size() >= 2 && parts[0] == kItemDrop) items.push_back(parts[1]);
    }
    return items;
}

}  // namespace

DropPlacesByItem findDropPlaces(StageKind kind) {
    DropPlacesByItem places;
    for (const auto& chapter : tables().chapterDic.rows()) {
        for (const std::string& entry : stagesOf(*chapter, kind)) {
            const std::optional<int> stageId = tryParseInt(entry);
            // `find` rather than `at`, so that an entry without a stage row is skipped instead of
            // ending the search.
            const auto stage = stageId ? tables().dungeonDic.find(*stageId) : nullptr;
            if (!stage) continue;
            for (const std::string& item : itemsShownBy(*stage))
                places[item].push_back(fmt::format("{}_{}_{}", static_cast<int>(kind), chapter->id, stage->id));
        }
    }
    return places;
}

}  // namespace velmora
