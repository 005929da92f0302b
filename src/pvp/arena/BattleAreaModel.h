#pragma once

#include <string>

#include "platform/base/Callback.h"

namespace velmora {

/// The arena's requests. They call back on success only.
class BattleAreaModel {
public:
    static BattleAreaModel& instance();

    void StartChallenge(Callback cb = {});
    /// The units and their first-skill choices, "-1,1002;40,0".
    void setDefence(const std::string& defenceHeros, Callback cb = {});
};

}  // namespace velmora
