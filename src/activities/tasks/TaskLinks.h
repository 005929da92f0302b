#pragma once

#include <string_view>

#include "platform/base/Callback.h"

namespace velmora {

struct config_task;

/// What a task counts: its `eventType`. The others of the table only choose how a cell shows it.
namespace taskEvent {
inline constexpr int kMeal = 0, kStage = 8, kHardStage = 39, kTrialChapter = 12, kEquipment = 18;
}  // namespace taskEvent

/// Where a task leads: the feature that must be unlocked, if any, and how it opens once the task screen has closed.
struct TaskDoor {
    std::string_view gate;
    void (*open)(const config_task& cfg);
};

/// Null for a task that leads nowhere. The stage tasks lead by a way of their own.
const TaskDoor* taskDoorFor(int eventType);

/// The friends' screen, on its page of friends. The social screens fill it.
inline Callback openFriendsPage;

}  // namespace velmora
