#pragma once

#include <string>

#include "platform/base/Callback.h"

namespace velmora {

/// Sends what the player writes on their card. The profile changes by the side channel of the reply.
class RoleSignModel {
public:
    static RoleSignModel& instance();

    /// Calls back on success only.
    void SendSign(const std::string& sign, Callback cb = {});
};

}  // namespace velmora
