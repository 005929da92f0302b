#pragma once

#include "game/Call.h"

// The seven-day event's tasks, as the task list reports them.
namespace velmora::server::sevenDays {

/// The `tab` of the event's tasks in `config_task`.
inline constexpr int kTab = 3;

/// The task's state in the task list's numbers: -1 claimed, 0 under way, 1 waiting to be claimed.
int listedStatus(const Player& player, int taskId);

}  // namespace velmora::server::sevenDays
