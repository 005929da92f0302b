#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/EnumNames.h"

namespace velmora {

/// A fighter's states, numbered as in a fight record. No fighter is ever in `normalAttack`.
enum class RoleStateNameToByte : std::uint8_t {
    wait = 1,
    die,
    normalAttack,
    skillAttack,
    win,
    looping,  ///< Idle outside the turn cycle.
    running,  ///< Walking onto the field.
    selectSkill,
    skillEnd,
};
VELMORA_ENUM_NAMES(RoleStateNameToByte, wait, die, normalAttack, skillAttack, win, looping, running, selectSkill,
                   skillEnd);

/// `nameOf` gives a state's name and `enumNamed` the state of a name.
using RoleStateNames = RoleStateNameToByte;

}  // namespace velmora
