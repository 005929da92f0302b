#include "platform/base/PendingWork.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora {

namespace {

/// How many pieces of work have ended, on any thread. It outlives every static object that holds work.
struct Endings {
    std::mutex mutex;
    std::condition_variable changed;
    std::uint64_t count = 0;
};

Endings& endings() {
    static auto* const all = new Endings;
    return *all;
}

}  // namespace

struct PendingWork::Task {
    explicit Task(std::function<void()> work) : poll(std::move(work)) {}
    Task(const Task&) = delete;
    ~Task() {
        const std::lock_guard lock(endings().mutex);
        ++endings().count;
        endings().changed.notify_all();
    }

    std::function<void()> poll;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    static inline std::mutex mutex;
    static inline std::vector<std::weak_ptr<Task>> all;

    /// Those that have not lasted so long yet.
    static std::vector<std::shared_ptr<Task>> youngerThan(std::chrono::duration<double> age) {
        const std::lock_guard lock(mutex);
        std::vector<std::shared_ptr<Task>> found;
        for (const auto& entry : all)
            if (auto task = entry.lock(); task && std::chrono::steady_clock::now() - task->start < age)
                found.push_back(std::move(task));
        return found;
    }
};

PendingWork PendingWork::begin(std::function<void()> poll) {
    PendingWork work;
    work.task_ = std::make_shared<Task>(std::move(poll));
    const std::lock_guard lock(Task::mutex);
    std::erase_if(Task::all, [](const auto& entry) { return entry.expired(); });
    Task::all.push_back(work.task_);
    return work;
}

void PendingWork::awaitAll(std::chrono::duration<double> patience, const std::function<int()>& excused) {
    constexpr std::chrono::microseconds kPollInterval{100};
    for (;;) {
        {
            const auto tasks = Task::youngerThan(patience);
            if (tasks.empty()) return;
            // Each one is turned to: work that waits for the clock may come before work that only waits to be
            // picked up.
            for (const auto& task : tasks)
                if (task->poll) task->poll();
        }
        // Counted after asking, since asking may itself be work, and once the tasks are let go, since those that
        // ended would otherwise still count.
        if (excused) {
            const int waiting = excused();
            if (int(Task::youngerThan(patience).size()) <= waiting) return;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

int PendingWork::olderThan(std::chrono::duration<double> age) {
    const std::lock_guard lock(Task::mutex);
    return int(std::ranges::count_if(Task::all, [&](const auto& entry) {
        const auto task = entry.lock();
        return task && std::chrono::steady_clock::now() - task->start >= age;
    }));
}

bool PendingWork::awaitAnEnd(std::chrono::steady_clock::time_point deadline) {
    // Work that moves only when it is turned to is asked this often; the rest says when it ends.
    constexpr std::chrono::milliseconds kPollInterval{1};
    static std::uint64_t seen = 0;
    for (;;) {
        bool isPolled = false;
        for (const auto& task : Task::youngerThan(std::chrono::steady_clock::duration::max())) {
            if (!task->poll) continue;
            task->poll();
            isPolled = true;
        }
        std::unique_lock lock(endings().mutex);
        const auto hasEnded = [] { return endings().count != seen; };
        const auto now = std::chrono::steady_clock::now();
        if (!hasEnded() && now < deadline)
            endings().changed.wait_until(lock, isPolled ? std::min(deadline, now + kPollInterval) : deadline, hasEnded);
        if (hasEnded()) {
            seen = endings().count;
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) return false;
    }
}

}  // namespace velmora
