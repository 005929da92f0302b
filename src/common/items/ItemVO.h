#pragma once

#include <string>

#include "platform/base/EnumNames.h"
#include "platform/base/TypeInfo.h"

namespace velmora {

enum class ItemType { item = 0, equip = 1, skill = 2, rune = 3, gem = 5 };
VELMORA_ENUM_NAMES(ItemType, item, equip, skill, rune, gem);

/// An entry of an award list or a price: so many of some row.
struct ItemVO {
    ItemType type = ItemType::item;
    int id = 0;     ///< The row in the table of that type.
    int count = 0;  ///< How many are given or needed.
    int total = 0;  ///< How many the player owns, where need is shown against stock.
    int star = 0;
    int evolve = 0;
    int level = 0;  ///< A rune's quality or a gem's level.
    /// What a piece of equipment has rolled; only mail tells.
    std::string baseAtt, randomAtt;

    static void describe(Members<ItemVO>& members);
};

}  // namespace velmora
