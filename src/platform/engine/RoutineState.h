#pragma once

#include "platform/engine/Routine.h"

namespace velmora {

class Component;

/// A started routine as the scene schedules it.
struct RoutineState {
    RoutineState(Routine routine, Component& host);

    /// Runs on to the next wait, if the present one is over. An exception ends the routine and is logged.
    void advance();

    Routine routine;
    /// Stops its routines before it goes.
    Component* host;
    /// The innermost of the nested routines, and what it waits for.
    std::coroutine_handle<> waiting;
    std::function<bool()> waitIsOver;
    int waitingSinceFrame = 0;
    bool ended = false;
};

}  // namespace velmora
