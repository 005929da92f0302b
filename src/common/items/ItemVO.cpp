/*
 * Makes award entries and their type enum known to scripts, with the fields they can reach.
 */
#include "common/items/ItemVO.h"

#include "platform/script/ScriptClass.h"

namespace velmora {

VELMORA_SCRIPT_CLASS(ItemType);
VELMORA_SCRIPT_CLASS(ItemVO);

void ItemVO::describe(Members<ItemVO>& members) {
    VELMORA_FIELDS(members, type, id, count, total, star, evolve, level, baseAtt, randomAtt);
}

}  // namespace velmora
