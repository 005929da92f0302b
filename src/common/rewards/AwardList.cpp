/*
 * Turns the award arrays of replies into lists that icons and pop-ups can show. Each function
 * drops what its screen must not show, such as unreadable entries, experience or ids without a
 * row, and `mergeAwards` also joins equal pieces.
 */
#include "common/rewards/AwardList.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/json/EntriesThatRead.h"
#include "platform/base/Log.h"
#include "player/records/RuneVO.h"

namespace velmora {
namespace {

constexpr int ID_EXP = 3, ID_HERO_EXP = 62;

bool isExperience(const ItemVO& entry) {
    // The type is tested too, because ids are rows of separate tables and a piece of equipment may
    // have the same number.
    return entry.type == ItemType::item && (entry.id == ID_EXP || entry.id == ID_HERO_EXP);
}

/// A drawn thing that names no row of its kind cannot be shown, and would stop a summon's reveal halfway.
bool namesItsRow(const JsonData& drawn) {
    const int id = drawn["id"].toInt();
    switch (ItemType(drawn["type"].toInt())) {
        case ItemType::item: return static_cast<bool>(tables().itemDic.find(id));
        case ItemType::equip: return static_cast<bool>(tables().equipDic.find(id));
        // Other types pass without a lookup.
        default: return true;
    }
}

}  // namespace

GoodsList awardEntries(const JsonData& entries) {
    GoodsList awards;
    for (auto& entry : recordsOf<ItemVO>(entries))
        awards.emplace_back(std::move(entry));
    return awards;
}

JsonData awardsThatRead(const JsonData& entries) {
    return entriesThatRead<ItemVO>(entries);
}

JsonData drawnAwards(const JsonData& entries) {
    JsonData shown = JsonData::array();
    for (const JsonData& drawn : awardsThatRead(entries).elements()) {
        // Counts what is shown, so entries left out for want of a row do not use up the limit.
        if (shown.Count() == kMostDrawnShown) break;
        if (namesItsRow(drawn)) {
            shown.Add(drawn);
        } else {
            log::warning("A drawn thing of no known kind is not shown: {}", drawn.ToJson());
        }
    }
    return shown;
}

GoodsList withoutPlayerExperience(const JsonData& entries) {
    GoodsList awards = awardEntries(entries);
    // Hero experience stays in the list.
    std::erase_if(awards, [](const Goods& award) { return award.type() == ItemType::item && award.rowId() == ID_EXP; });
    return awards;
}

GoodsList mergeAwards(const JsonData& delAwards, const JsonData& runeAwards) {
    GoodsList merged;
    OrderedMap<int, std::shared_ptr<ItemVO>> firstOfKind;
    for (const Goods& award : awardEntries(delAwards)) {
        const auto entry = award.as<ItemVO>();
        // Runes are skipped here because the second list brings them with their rolled data.
        if (entry->type == ItemType::rune || isExperience(*entry)) continue;
        if (entry->type == ItemType::equip && tables().equipDic.at(entry->id)->isForHeroes()) {
            std::shared_ptr<ItemVO>& first = firstOfKind[entry->id];
            if (first) {
                // The list already holds this same shared entry, so raising its count updates what
                // was pushed earlier. Entries of 2 and 3 for one id become a single 5 at the first
                // one's place, with the first one's stars.
                first->count += entry->count;
                continue;
            }
            first = entry;
        }
        // Goods other than heroes' equipment are not merged: two entries for one item stay two
        // icons.
        merged.push_back(award);
    }
    for (const JsonData& award : runeAwards.elements())
        if (ItemType(award["type"].toInt()) == ItemType::rune)
            if (auto rune = entryRecord<RuneVO>(award["data"])) merged.emplace_back(std::move(rune));
    return merged;
}

}  // namespace velmora
