#include "foundation/time/ThreadUtil.h"

#include <atomic>
#include <thread>

#include "platform/base/PendingWork.h"
#include "platform/base/ThrowTrace.h"
#include "platform/engine/Scene.h"

namespace velmora {

namespace {

class ThreadTask {
public:
    explicit ThreadTask(std::function<void()> action) : action_(std::move(action)), thread_([this] { work(); }) {}

    bool isFinish() const { return finished_; }
    /// Only once it has finished.
    bool isSuccess() const { return success_; }

private:
    void work() {
        try {
            action_();
            success_ = true;
        } catch (const std::exception& error) {
            log::error("e is {}: {}\n{}", readableName(typeid(error).name()), error.what(), lastThrowTrace());
        } catch (...) {
            // Whatever a worker throws must reach `failCb`: left to escape, it would end the game.
            log::error("e is an exception of no known kind\n{}", lastThrowTrace());
        }
        finished_ = true;
        pending_.end();
    }

    std::function<void()> action_;
    PendingWork pending_ = PendingWork::begin();
    bool success_ = false;
    std::atomic<bool> finished_ = false;
    /// Last, so that it starts after the rest exists and is joined before the rest goes.
    std::jthread thread_;
};

Routine runAndReport(std::function<void()> action, Callback done, Callback failed) {
    ThreadTask task(std::move(action));
    // Picked up in a later frame even when the thread is quicker than this one, so that the frame does not hang on
    // how fast the machine is.
    co_await Wait([&] { return task.isFinish(); });
    (task.isSuccess() ? done : failed)();
}

}  // namespace

ThreadUtil& ThreadUtil::instance() {
    return persistentComponent<ThreadUtil>("ThreadUtil");
}

void ThreadUtil::doThingInThread(std::function<void()> action, Callback cb, Callback failCb) {
    startRoutine(runAndReport(std::move(action), std::move(cb), std::move(failCb)));
}

}  // namespace velmora
