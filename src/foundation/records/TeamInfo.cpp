/*
 * Registers the team's fields by name for code that works from type descriptions.
 */
#include "foundation/records/TeamInfo.h"

#include "platform/base/Members.h"

namespace velmora {

void team_info::describe(Members<team_info>& members) {
    VELMORA_FIELDS(members, sex, headIcon, defence, zhandouli);
}

}  // namespace velmora
