#pragma once

#include <string>

#include "platform/base/TypeInfo.h"

namespace velmora {

/// One team of a sky-arena match that can be bet on.
struct team_info {
    int sex = 0;
    std::string headIcon;
    std::string defence;
    /// Battle power.
    int zhandouli = 0;

    static void describe(Members<team_info>& members);
};

}  // namespace velmora
