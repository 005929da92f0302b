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

    static std::shared_ptr<Task> youngerThan(std::chrono::duration<double> age) {
        const std::lock_guard lock(mutex);
        for (const auto& entry : all)
            if (auto task = entry.lock(); task && std::chrono::steady_clock::now() - task->start < age) return task;
        return nullptr;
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

void PendingWork::awaitAll(std::chrono::duration<double> patience) {
    constexpr std::chrono::microseconds kPollInterval{100};
    while (const auto task = Task::youngerThan(patience)) {
        if (task->poll) task->poll();
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace velmora
