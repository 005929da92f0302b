/*
 * Chooses a loading tip from the JSON text of the player's language. Lists are searched from the
 * most specific to the most general, and one tip is then drawn from the entry found.
 */
#include "battle/scene/flow/FightTips.h"

#include <algorithm>

#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "platform/base/Text.h"
#include "platform/engine/DisplayRandom.h"
#include "player/records/LocalPlayer.h"
#include "player/records/UserVO.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

template <class Test>
JsonData firstEntry(const JsonData& list, Test fits) {
    for (const JsonData& entry : list.elements())
        if (fits(entry)) return entry;
    // Default `JsonData` stands for "nothing found", which callers test with `isPresent` or
    // `isAbsent`.
    return {};
}

// Only chapters whose comma-separated list names the dungeon are considered. Within one, the first
// entry that fits by dungeon or by chapter wins, so a chapter-wide entry placed earlier hides a
// later one for the dungeon itself.
JsonData chapterEntry(const JsonData& entries, int dungeonId) {
    for (const auto& chapter : tables().chapterDic.rows()) {
        if (std::ranges::count(text::split(chapter->dungeon, ','), std::to_string(dungeonId)) == 0) continue;
        const JsonData found = firstEntry(entries, [&](const JsonData& entry) {
            return entry["d"].toInt() == dungeonId || entry["c"].toInt() == chapter->id;
        });
        if (found.isPresent()) return found;
    }
    return {};
}

/// The first of the tips comes twice as often as each other.
std::string pickTip(const JsonData& entry) {
    const auto tips = text::split(entry["tips"].toText(), ';');
    // The draw has one value more than there are tips, and the remainder folds it back: with three
    // tips, 0, 1, 2, 3 give 0, 1, 2, 0.
    return tips[std::size_t(displayRandom::range(0, int(tips.size()) + 1)) % tips.size()];
}

}  // namespace

std::string getFightTip(FightType ftype, int dungeonId) {
    const auto profile = LocalPlayer::profile();
    const auto asset = profile ? ResUtil::getTextAsset("Storys/" + profile->language + "/Tips") : nullptr;
    if (!asset) return {};

    const JsonData tips = JsonMapper::ToObject(asset->text);
    const auto isOfKind = [&](const JsonData& entry) { return entry["ftype"].toText() == nameOf(ftype); };
    const auto suitsLevel = [&](const JsonData& entry) {
        return entry["s"].toInt() <= profile->level && profile->level <= entry["e"].toInt();
    };
    JsonData entry = dungeonId != 0 ? chapterEntry(tips["chapter"], dungeonId) : JsonData();
    if (entry.isAbsent()) entry = firstEntry(tips["fightType"], isOfKind);
    if (entry.isAbsent()) entry = firstEntry(tips["level"], suitsLevel);
    return pickTip(entry);
}

}  // namespace velmora
