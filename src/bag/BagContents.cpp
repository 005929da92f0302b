/*
 * Builds the bag's lists afresh on each call from the player's stores, so a caller holds a
 * snapshot that later changes to a store don't lengthen or shorten. Entries are matched against
 * their config table first, then filtered, and some lists are sorted. Pieces and runes in use are
 * left out.
 */
#include "bag/BagContents.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "foundation/config/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "player/FreeRunes.h"
#include "player/GemStock.h"
#include "player/RoleMercenaryModel.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"

namespace velmora::bagContents {
namespace {

template <class Predicate>
GoodsList stacksWhere(Predicate isListed) {
    GoodsList listed;
    for (const auto& stack : UserModel::instance().userItems)
        if (const auto item = tables().itemDic.find(stack->itemType); item && isListed(*item, *stack))
            listed.emplace_back(stack);
    return listed;
}

std::set<int> wornPieceIds() {
    std::set<int> worn;
    // Both ends are included, so this relies on the body slots being numbered without gaps from
    // kHair to kRing2.
    for (int slot = bodySlot::kHair; slot <= bodySlot::kRing2; ++slot)
        worn.insert(UserModel::instance().mainRole().GetBodySlot(slot));
    for (const auto& [type, hero] : RoleMercenaryModel::instance().userHeros)
        std::ranges::copy(hero->getEquips(), std::inserter(worn, worn.end()));
    return worn;
}

}  // namespace

GoodsList usableItems(int firstKind) {
    GoodsList stacks = stacksWhere(
        [](const config_item& item, const UserItemVO& stack) { return item.useDrops != 0 && stack.num >= 1; });
    // The partition is stable, so the stacks keep the store's order within both groups.
    std::ranges::stable_partition(stacks, [=](const Goods& stack) { return stack.rowId() == firstKind; });
    return stacks;
}

GoodsList shards() {
    return stacksWhere([](const config_item& item, const UserItemVO&) { return item.isShard(); });
}

GoodsList materials() {
    return stacksWhere([](const config_item& item, const UserItemVO&) { return item.isMaterial(); });
}

GoodsList sparePieces() {
    const std::set<int> worn = wornPieceIds();
    EquipList spare;
    // Pieces without a table row are dropped here, before the sort reads their level and rank from
    // it.
    for (const auto& piece : UserModel::instance().userEquips)
        if (!worn.contains(piece->id) && tables().equipDic.contains(piece->equipType)) spare.push_back(piece);
    // Compares level, then rank, then kind id, highest first: level 20 rank 1 comes before level
    // 10 rank 5.
    std::ranges::stable_sort(spare, std::greater(), [](const auto& piece) {
        const Row<config_equip> kind = piece->config();
        return std::tuple(kind->lv, kind->rank, kind->id);
    });
    return {spare.begin(), spare.end()};
}

GoodsList gems() {
    GoodsList listed;
    for (const auto& stack : GemStock::instance().userGems)
        if (tables().gemsDict.contains(stack->t)) listed.emplace_back(stack);
    return listed;
}

GoodsList spareRunes() {
    RuneList spare;
    for (const auto& rune : RuneModel::instance().myRune)
        if (tables().runesDict.contains(rune->t) && !IsSomeBodyEquiped(rune.get())) spare.push_back(rune);
    // Negating s and l turns only those two around: t rises while they fall, so (t 2, s 3, l 1)
    // precedes (t 2, s 1, l 9).
    std::ranges::stable_sort(spare, {}, [](const auto& rune) { return std::tuple(rune->t, -rune->s, -rune->l); });
    return {spare.begin(), spare.end()};
}

int dustValue(const RuneVO& rune) {
    // With c = 1 and s = 3 this is 2 * 1000 * 2.2 = 4400; with c = 0 and s = 1 it is 1500.
    return roundToInt((float(rune.c + 1) * 0.5f + 1) * 1000 * (float(rune.s - 1) * 0.6f + 1));
}

}  // namespace velmora::bagContents
