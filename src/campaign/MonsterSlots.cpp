/*
 * Turns paired comma texts into placed monsters, and element numbers into sprite names.
 */
#include "campaign/MonsterSlots.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/records/UserHeroVO.h"

namespace velmora {
namespace {

constexpr int kElements = 6;

}  // namespace

std::vector<MonsterSlot> monsterSlots(std::string_view ids, std::string_view levels) {
    const std::vector<std::string> idTexts = text::split(ids, ','), levelTexts = text::split(levels, ',');
    std::vector<MonsterSlot> slots;
    // `slot` also counts empty places: ids "0,12" with levels "0,5" give the single entry {1, 12,
    // 5}. A level is read only for a monster that is kept.
    for (std::size_t slot = 0; slot < idTexts.size(); ++slot)
        if (const int id = tryParseInt(idTexts[slot]).value_or(0); id > 0)
            slots.push_back({int(slot), id, parseInt(levelTexts.at(slot))});
    return slots;
}

std::string elementIconOf(int atkType) {
    if (atkType < 1 || atkType > kElements) return "";
    // Element 3 becomes the flag 1 << 2 = 4.
    return UserHeroVO::GetAttackIconName(RoleAttackType(1 << (atkType - 1)));
}

}  // namespace velmora
