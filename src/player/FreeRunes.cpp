/*
 * Finds the free runes by collecting the ids in the worn slots and striking them from the player's
 * runes. The ids are collected anew for each query, from the front role and the mercenary heroes,
 * so a change of equipment shows at once. The queries for a set and for levelling up filter that
 * free list further.
 */
#include "player/FreeRunes.h"

#include <algorithm>
#include <unordered_set>

#include "foundation/json/JsonMapper.h"
#include "player/RoleMercenaryModel.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

std::unordered_set<int> wornRuneIds(const UserHeroVO* exceptHero, const UserRoleVO* exceptRole) {
    std::unordered_set<int> ids;
    const auto addSlots = [&](const JsonData& slots) {
        for (const JsonData& slot : slots.elements())
            ids.insert(slot.toInt());
    };
    const RoleList& roles = UserModel::instance().userRoles;
    // A role keeps its runes as JSON text that must be parsed first, a hero as an array that is
    // ready to read.
    if (!exceptRole && !roles.empty()) addSlots(JsonMapper::ToObject(roles.front()->runes));
    for (const auto& [type, hero] : RoleMercenaryModel::instance().userHeros)
        if (!exceptHero || exceptHero->heroType != type) addSlots(hero->runes);
    // A slot holding 0 counts as empty.
    ids.erase(0);
    return ids;
}

}  // namespace

bool IsSomeBodyEquiped(const RuneVO* rvo) {
    return rvo && wornRuneIds(nullptr, nullptr).contains(rvo->i);
}

RuneList GetUnEquipRunes(const UserHeroVO* equipdHero, const UserRoleVO* equipedRole) {
    const auto worn = wornRuneIds(equipdHero, equipedRole);
    // A copy, so the erasing leaves the model's own list whole.
    RuneList runes = RuneModel::instance().myRune;
    std::erase_if(runes, [&](const auto& rune) { return worn.contains(rune->i); });
    return runes;
}

RuneList GetUnEquipSuitRunes(int suit_id, int pos) {
    RuneList runes = GetUnEquipRunes();
    // `pos` counts from 0 and `p` from 1: a `pos` of 2 matches a `p` of 3.
    std::erase_if(runes, [&](const auto& rune) { return rune->t != suit_id || (pos >= 0 && rune->p != pos + 1); });
    return runes;
}

bool IsCanLevelUp(const RuneVO& rvo) {
    const auto isAlike = [&](const auto& rune) { return rune->t == rvo.t && rune->l == rvo.l; };
    // A free `rvo` counts itself, so it needs one more like it; a worn one needs two.
    return std::ranges::count_if(GetUnEquipRunes(), isAlike) >= 2;
}

}  // namespace velmora
