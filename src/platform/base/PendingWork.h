#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace velmora {

/// Marks, for as long as it or a copy lives, work that goes on outside the frame loop: a request, a worker thread.
/// A driven client holds its virtual clock meanwhile, so the result arrives in the same frame on every run.
class PendingWork {
public:
    /// Marks nothing.
    PendingWork() = default;
    /// `poll` is for work that moves only when the main thread turns to it. It must not call back into the game.
    [[nodiscard]] static PendingWork begin(std::function<void()> poll = {});
    /// From any thread, once the result can be picked up.
    void end() { task_.reset(); }

    /// Blocks until all work has ended or has lasted longer than `patience`. With `excused`, it stops as soon as no
    /// more work is left than that says may go on: work that waits for the clock to move.
    static void awaitAll(std::chrono::duration<double> patience, const std::function<int()>& excused = {});
    /// Blocks until some work ends or the deadline has come, turning meanwhile to the work that moves only when the
    /// main thread does. Tells whether work ended since it was last asked, before the deadline or at it.
    static bool awaitAnEnd(std::chrono::steady_clock::time_point deadline);
    /// How much of the work under way began longer ago than that.
    static int olderThan(std::chrono::duration<double> age);

private:
    struct Task;
    std::shared_ptr<Task> task_;
};

}  // namespace velmora
