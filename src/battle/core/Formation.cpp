/*
 * Turns a wave's size into slots, slots into places on the field, and a fighter's kind into its
 * drawn size.
 */
#include "battle/core/Formation.h"

#include "battle/core/model/FightRoleModel.h"

namespace velmora::formation {
namespace {

constexpr std::array<float, 3> kColumns{220, 340, 460};
constexpr std::array<float, 3> kRows{-210, -113, -30};
constexpr float kManScale = 0.55f, kWomanScale = 0.57f, kEliteScale = 1.2f;

}  // namespace

std::array<int, kMaxFighters> getPos(int roleNum) {
    // Unlisted entries are 0, which is no slot, so read only the first roleNum.
    switch (roleNum) {
        case 1: return {5};
        case 2: return {6, 8};
        case 3: return {6, 7, 1};
        case 4: return {6, 8, 2, 4};
        case 5: return {6, 8, 2, 7, 1};
        case 6: return {9, 3, 8, 2, 7, 1};
        default: return {9, 8, 2, 7, 1, 3, 4, 5, 6};
    }
}

Vec3 slotPosition(int slot, bool isLeft) {
    // Slot 6 is column 2, row 1: x 460, or -460 on the left, and y -113. Slots outside 1 to 9 make
    // a lookup throw.
    const float x = kColumns.at((slot - 1) % kColumns.size());
    const float y = kRows.at((slot - 1) / kColumns.size());
    return {isLeft ? -x : x, y, y};
}

float scaleOf(const FightRoleModel& fighter) {
    if (fighter.role()) return fighter.sex() == 1 ? kManScale : kWomanScale;
    if (fighter.hero()) return float(fighter.hero()->config()->modelScale);
    if (!fighter.cm()) return 1;
    return float(fighter.cm()->modelScale) * (fighter.isboss() == FightRoleModel::kElite ? kEliteScale : 1);
}

}  // namespace velmora::formation
