/*
 * Grades drawn things from 1 to 3 and reads the entries of a summon reply, so that the draw panel
 * can choose its reveal and fill its tiles. The grade comes from the item or equipment table, by
 * the entry's id and type.
 */
#include "shop/SummonQuality.h"

#include <algorithm>

#include "foundation/config/ConfigManager.h"
#include "platform/skeleton/Skeleton.h"

namespace velmora {
namespace {

constexpr int kFinest = 3, kCommon = 1, kFine = 2;
/// Item ranks from which an item is fine, and finest.
constexpr int kFineRank = 3, kFinestRank = 5;

}  // namespace

int GetQuality(int itemID, ItemType type) {
    switch (type) {
        case ItemType::item: {
            const int rank = tables().itemDic.at(itemID)->rank;
            // Ranks up to 2 are common, 3 and 4 fine, and 5 or more finest.
            return rank < kFineRank ? kCommon : rank < kFinestRank ? kFine : kFinest;
        }
        // One less than the piece's level, kept within 1 to 3: level 1 gives 1, level 3 gives 2,
        // and level 6 gives 3.
        case ItemType::equip: return std::clamp(tables().equipDic.at(itemID)->lv - 1, kCommon, kFinest);
        default: return kFine;
    }
}

int qualityOf(const JsonData& drawn) {
    return GetQuality(drawn["id"].toInt(), ItemType(drawn["type"].toInt()));
}

int bestQualityOf(const JsonData& drawn) {
    // Starting from the lowest quality means that an empty list gives 1, which still has a reveal.
    int best = kCommon;
    for (const JsonData& entry : drawn.elements())
        best = std::max(best, qualityOf(entry));
    return best;
}

ItemVO drawnItem(const JsonData& drawn) {
    return {.type = ItemType(drawn["type"].toInt()),
            .id = drawn["id"].toInt(),
            .count = drawn["count"].toInt(),
            .level = drawn.Contains("level") ? drawn["level"].toInt() : 0};
}

void HideSlot(Skeleton& skeleton, const std::string& slot) {
    skeleton.setAttachment(slot, "");
}

}  // namespace velmora
