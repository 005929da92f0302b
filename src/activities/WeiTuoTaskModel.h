#pragma once

#include <memory>
#include <string>

#include "foundation/json/JsonData.h"

namespace velmora {

/// The player's commissions as the server keeps them.
struct WeiTuoTaskVO {
    /// JSON: the running commissions by id, each with its start time "st".
    std::string tasks;
    /// How many were finished with diamonds today.
    int today_buy_time = 0;

    JsonData tasksJsonData() const;

    static void describe(Members<WeiTuoTaskVO>& members);
};

/// The commissions on which the player has sent equipment.
struct WeiTuoTaskModel {
    static WeiTuoTaskModel& instance();

    /// Null until the commission screen has fetched it, which counts as having none.
    std::shared_ptr<WeiTuoTaskVO> wttVO;
};

}  // namespace velmora
