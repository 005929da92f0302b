#pragma once

#include <memory>
#include <string>

#include "platform/base/Callback.h"

namespace velmora {

class RankVO;

/// The arena's requests. They call back on success only.
class BattleAreaModel {
public:
    static BattleAreaModel& instance();

    /// The player's own standing in the arena; null until the arena's list has brought it.
    std::shared_ptr<RankVO> myrank;

    void StartChallenge(Callback cb = {});
    /// The units and their first-skill choices, "-1,1002;40,0".
    void setDefence(const std::string& defenceHeros, Callback cb = {});
};

}  // namespace velmora
