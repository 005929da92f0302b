/*
 * Tells the kind and table row of whatever record an icon was given, and carries that record to
 * and from scripts. Both questions are answered by probing the variant for one record type after
 * another, so a new kind of record needs a branch in each as well as a place in the list that
 * `unwrap` tries.
 */
#include "common/items/Goods.h"

#include "platform/base/Members.h"
#include "player/records/PlainRecords.h"
#include "player/records/RuneVO.h"
#include "player/records/UserEquipVO.h"

namespace velmora {
namespace {

// Tries the listed types from left to right and converts to the first that the instance is; when
// the last fails too, it throws.
template <class T, class... Others>
Goods firstThatFits(const Value& value) {
    if (value.toInstance().type->isA(typeOf<T>())) return fromValue<std::shared_ptr<T>>(value);
    if constexpr (sizeof...(Others) > 0) return firstThatFits<Others...>(value);
    value.throwNotA("record that an icon can show");
}

}  // namespace

ItemType Goods::type() const {
    if (const auto entry = as<ItemVO>()) return entry->type;
    if (as<UserEquipVO>()) return ItemType::equip;
    if (as<UserSkillVO>()) return ItemType::skill;
    if (as<RuneVO>()) return ItemType::rune;
    if (as<UserGemVO>()) return ItemType::gem;
    // An owned item stack and an empty `Goods` both end here, so test for emptiness before
    // trusting the type.
    return ItemType::item;
}

int Goods::rowId() const {
    if (const auto entry = as<ItemVO>()) return entry->id;
    if (const auto stack = as<UserItemVO>()) return stack->itemType;
    if (const auto piece = as<UserEquipVO>()) return piece->equipType;
    if (const auto skill = as<UserSkillVO>()) return skill->skillType;
    if (const auto rune = as<RuneVO>()) return rune->t;
    if (const auto gems = as<UserGemVO>()) return gems->t;
    return 0;
}

const ValueShape ValueTraits<Goods>::shape;

Value ValueTraits<Goods>::wrap(const Goods& goods) {
    return std::visit(
        []<class T>(const T& record) {
            if constexpr (std::same_as<T, std::monostate>) {
                return Value();
            } else {
                return toValue(record);
            }
        },
        goods.record());
}

Goods ValueTraits<Goods>::unwrap(const Value& value) {
    if (value.isAbsent()) return {};
    return firstThatFits<ItemVO, UserItemVO, UserEquipVO, UserSkillVO, RuneVO, UserGemVO>(value);
}

}  // namespace velmora
