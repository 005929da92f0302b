/*
 * Compares pieces and skills for sorting. The piece orders read the configuration row through
 * kindOf, and CompareOhter falls back on CompareEquip when grade and level are equal.
 */
#include "equipment/SortCompare.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/config/rows/SkillRows.h"
#include "platform/base/Errors.h"
#include "player/records/PlainRecords.h"
#include "player/records/UserEquipVO.h"

namespace velmora {
namespace {

constexpr int kWeapon = 7;

const config_equip& kindOf(const UserEquipVO& piece) {
    // Ranking needs the row's values, so a missing row throws instead of giving the piece an
    // arbitrary place.
    const Row<config_equip> kind = piece.config();
    if (!kind) throw NullError("A piece of an unknown kind cannot be ranked");
    return *kind;
}

/// Negative when `a` is the greater, so that the greater comes first.
int greaterFirst(auto a, auto b) {
    // For 5 and 3 this gives -1, for 3 and 5 it gives 1, and for equal values 0.
    return int(b < a) * -1 + int(a < b);
}

}  // namespace

int SortCompare::CompareEquip(const UserEquipVO& a, const UserEquipVO& b) {
    const int typeA = kindOf(a).type, typeB = kindOf(b).type;
    if (typeA == typeB) return 0;
    // The weapon is handled before the numeric comparison, which would put it behind the lower
    // types.
    if (typeA == kWeapon) return -1;
    if (typeB == kWeapon) return 1;
    return typeA < typeB ? -1 : 1;
}

int SortCompare::CompareOhter(const UserEquipVO& a, const UserEquipVO& b) {
    const config_equip &kindA = kindOf(a), &kindB = kindOf(b);
    // The first difference that is not 0 decides, and later criteria only break ties.
    if (const int tier = greaterFirst(kindA.lv, kindB.lv)) return tier;
    if (const int level = greaterFirst(a.level, b.level)) return level;
    if (const int place = CompareEquip(a, b)) return place;
    return greaterFirst(kindA.score, kindB.score);
}

int SortCompare::CompareSkill(const UserSkillVO& a, const UserSkillVO& b) {
    const auto opensAt = [](const UserSkillVO& skill) {
        const auto row = tables().skillDic.find(skill.skillType);
        return row ? row->openLevel : 0;
    };
    // The sign is turned because here the smaller value, the earlier level, has to come first.
    return -greaterFirst(opensAt(a), opensAt(b));
}

}  // namespace velmora
