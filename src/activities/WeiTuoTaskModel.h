#pragma once

#include <memory>
#include <string>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

/// The player's commissions as the server keeps them.
struct WeiTuoTaskVO {
    /// JSON: the commissions by id, each with the pieces in its slots, "es", and its start, "st", while it runs.
    std::string tasks;
    /// How many were finished with diamonds today.
    int today_buy_time = 0;
    /// `tasks` parsed, once. Rows change it in place, so every reader shares the one map.
    mutable JsonData _jd;

    const JsonData& tasksJsonData() const;
    void setTasksJsonData(JsonData map) { _jd = std::move(map); }

    static void describe(Members<WeiTuoTaskVO>& members);
};

/// The commissions on which the player sends equipment. Requests call back on success only.
struct WeiTuoTaskModel {
    static WeiTuoTaskModel& instance();

    /// Null until the commission screen has fetched it, which counts as having none.
    std::shared_ptr<WeiTuoTaskVO> wttVO;

    void GetUserWeiTuoTask(Callback cb = {});
    /// `equips` are the slots' piece ids joined by ",", "0" for an empty slot.
    void StartOneTask(int taskId, const std::string& equips, Callback cb = {});
    void FinishWithRMB(int taskId, Callback cb = {});
    /// Shows the coins and whatever else came.
    void GetTaskAward(int taskId, Callback cb = {});
};

}  // namespace velmora
