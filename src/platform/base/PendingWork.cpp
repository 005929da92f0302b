#include "platform/base/PendingWork.h"

#include <mutex>
#include <thread>
#include <vector>

namespace velmora {

struct PendingWork::Task {
    std::function<void()> poll;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    static inline std::mutex mutex;
    static inline std::vector<std::weak_ptr<Task>> all;

    /// The first of them, and how many there are.
    static std::pair<std::shared_ptr<Task>, int> youngerThan(std::chrono::duration<double> age) {
        const std::lock_guard lock(mutex);
        std::shared_ptr<Task> first;
        int count = 0;
        for (const auto& entry : all) {
            auto task = entry.lock();
            if (!task || std::chrono::steady_clock::now() - task->start >= age) continue;
            if (!first) first = std::move(task);
            ++count;
        }
        return {std::move(first), count};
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
        const auto task = Task::youngerThan(patience).first;
        if (!task) return;
        if (task->poll) task->poll();
        // Counted after asking, since asking may itself be work.
        if (excused) {
            const int waiting = excused();
            if (Task::youngerThan(patience).second <= waiting) return;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace velmora
