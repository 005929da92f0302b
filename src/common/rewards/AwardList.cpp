#include "common/rewards/AwardList.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/json/EntriesThatRead.h"
#include "player/records/RuneVO.h"

namespace velmora {
namespace {

constexpr int ID_EXP = 3, ID_HERO_EXP = 62;

bool isExperience(const ItemVO& entry) {
    return entry.type == ItemType::item && (entry.id == ID_EXP || entry.id == ID_HERO_EXP);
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
    JsonData drawn = awardsThatRead(entries);
    if (drawn.Count() <= kMostDrawnShown) return drawn;
    JsonData shown = JsonData::array();
    for (int i = 0; i < kMostDrawnShown; ++i)
        shown.Add(drawn[i]);
    return shown;
}

GoodsList withoutPlayerExperience(const JsonData& entries) {
    GoodsList awards = awardEntries(entries);
    std::erase_if(awards, [](const Goods& award) { return award.type() == ItemType::item && award.rowId() == ID_EXP; });
    return awards;
}

GoodsList mergeAwards(const JsonData& delAwards, const JsonData& runeAwards) {
    GoodsList merged;
    OrderedMap<int, std::shared_ptr<ItemVO>> firstOfKind;
    for (const Goods& award : awardEntries(delAwards)) {
        const auto entry = award.as<ItemVO>();
        if (entry->type == ItemType::rune || isExperience(*entry)) continue;
        if (entry->type == ItemType::equip && tables().equipDic.at(entry->id)->isForHeroes()) {
            std::shared_ptr<ItemVO>& first = firstOfKind[entry->id];
            if (first) {
                first->count += entry->count;
                continue;
            }
            first = entry;
        }
        merged.push_back(award);
    }
    for (const JsonData& award : runeAwards.elements())
        if (ItemType(award["type"].toInt()) == ItemType::rune)
            if (auto rune = entryRecord<RuneVO>(award["data"])) merged.emplace_back(std::move(rune));
    return merged;
}

}  // namespace velmora
