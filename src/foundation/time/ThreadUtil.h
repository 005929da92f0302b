#pragma once

#include <functional>

#include "platform/engine/Component.h"

namespace velmora {

/// The one road off the main thread.
class ThreadUtil : public Component {
public:
    static ThreadUtil& instance();

    /// Runs `action`, which must leave the scene alone, on a new thread. The main thread then calls `cb`, or `failCb`
    /// if it threw; that may be before this returns. Quitting waits for the thread.
    void doThingInThread(std::function<void()> action, Callback cb, Callback failCb = {});
};

}  // namespace velmora
