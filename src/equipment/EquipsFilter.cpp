/*
 * Narrows lists of pieces by wearer, type, grade or sex. Each filter takes its list by value,
 * erases from that copy and returns it, so the caller's list keeps its entries and the order
 * survives.
 */
#include "equipment/EquipsFilter.h"

#include <set>

#include "foundation/config/ConfigManager.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

constexpr int kExcludedSex = 3;
constexpr unsigned kMaskBits = 32;

template <class Test>
EquipList whoseKind(EquipList pieces, Test passes) {
    // A piece without a row in equipDic is erased before the test runs, so the tests can rely on a
    // valid row.
    std::erase_if(pieces, [&](const auto& piece) {
        const auto kind = tables().equipDic.find(piece->equipType);
        return !kind || !passes(*kind);
    });
    return pieces;
}

}  // namespace

EquipList EquipsFilter::FilterHerosEquips(EquipList src, const UserHeroVO* hero) {
    std::set<int> worn;
    for (const auto& [heroType, other] : RoleMercenaryModel::instance().userHeros) {
        // The exempt hero is recognised by heroType, not by address; with a null hero the pieces
        // of all heroes count as worn.
        if (hero && hero->heroType == heroType) continue;
        for (const int id : other->getEquips())
            worn.insert(id);
    }
    std::erase_if(src, [&](const auto& piece) { return worn.contains(piece->id); });
    return src;
}

EquipList EquipsFilter::FilterEquips(EquipList src) {
    const UserRoleVO& role = UserModel::instance().mainRole();
    std::erase_if(src, [&](const auto& piece) { return role.GetSlotBody(*piece) != bodySlot::kNone; });
    return src;
}

EquipList EquipsFilter::FilterEquipsByType(EquipList src, int type) {
    return whoseKind(std::move(src), [type](const config_equip& kind) { return kind.type == type; });
}

EquipList EquipsFilter::FilterEquipsByColor(EquipList src, int color) {
    return whoseKind(std::move(src), [color](const config_equip& kind) {
        // The remainder is taken before the shift, which keeps the shift below 32. Grade 3 tests
        // bit 1 << 2 = 4, so a color of 5 admits grades 1 and 3.
        return (color & int(1u << (unsigned(kind.lv) - 1) % kMaskBits)) > 0;
    });
}

EquipList EquipsFilter::FilterEquipsBySex3(EquipList src) {
    return whoseKind(std::move(src), [](const config_equip& kind) { return kind.sex != kExcludedSex; });
}

}  // namespace velmora
