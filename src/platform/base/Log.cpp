#include "platform/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "platform/base/ThrowTrace.h"

namespace velmora::log {
namespace {

constexpr std::size_t kMaxFileBytes = 2 << 20;

spdlog::level::level_enum severityOf(Level level) {
    switch (level) {
        case Level::Debug: return spdlog::level::debug;
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        default: return spdlog::level::err;
    }
}

struct Journal {
    std::recursive_mutex mutex;
    spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_sink_st>();
    spdlog::logger logger{"velmora", console};
    spdlog::sink_ptr file;
    Level fileLevel = Level::Debug;
    std::vector<Hook*> hooks;
    bool insideHook = false;
    /// What `isHeard` asks without the mutex: the lowest severity that a sink takes, and the lowest level that a hook
    /// hears (one past the highest while there is none).
    std::atomic<spdlog::level::level_enum> lowestWritten = spdlog::level::warn;
    std::atomic<Level> lowestHeard = kNoHook;

    static constexpr auto kNoHook = Level(int(Level::Exception) + 1);

    Journal() {
        console->set_level(spdlog::level::warn);
        console->set_pattern("%l: %v");
        logger.set_level(spdlog::level::debug);
        logger.flush_on(spdlog::level::info);
    }

    /// After a change of the sinks, their levels or the hooks; under the mutex.
    void takeStock() {
        auto written = console->level();
        if (file) written = std::min(written, file->level());
        lowestWritten = written;
        Level heard = kNoHook;
        for (const Hook* hook : hooks)
            heard = std::min(heard, hook->lowest());
        lowestHeard = heard;
    }
};

// Never destroyed, because destructors of other single instances still log at exit.
Journal& journal() {
    static Journal* const instance = new Journal;
    return *instance;
}

}  // namespace

void write(Entry entry) {
    Journal& state = journal();
    const std::lock_guard lock(state.mutex);
    state.logger.log(severityOf(entry.level), entry.stack.empty() ? entry.message : entry.message + '\n' + entry.stack);

    // What a hook logs itself is written but not heard again.
    if (state.insideHook) return;
    state.insideHook = true;
    for (const Hook* hook : std::vector(state.hooks))
        if (entry.level >= hook->lowest()) guarded([&] { hook->listener_(entry); });
    state.insideHook = false;
}

void openFile(const std::filesystem::path& file) {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kMaxFileBytes, 1);
    sink->set_pattern("%Y-%m-%d %T.%e %l: %v");
    Journal& state = journal();
    const std::lock_guard lock(state.mutex);
    sink->set_level(severityOf(state.fileLevel));
    state.file = sink;
    state.logger.sinks() = {state.console, std::move(sink)};
    state.takeStock();
}

void setConsoleLevel(Level level) {
    Journal& state = journal();
    const std::lock_guard lock(state.mutex);
    state.console->set_level(severityOf(level));
    state.takeStock();
}

void setFileLevel(Level level) {
    Journal& state = journal();
    const std::lock_guard lock(state.mutex);
    state.fileLevel = level;
    if (state.file) state.file->set_level(severityOf(level));
    state.takeStock();
}

bool isHeard(Level level) {
    const Journal& state = journal();
    return severityOf(level) >= state.lowestWritten.load(std::memory_order_relaxed) ||
           level >= state.lowestHeard.load(std::memory_order_relaxed);
}

Hook::Hook(std::function<void(const Entry&)> listener, Level lowest) : listener_(std::move(listener)), lowest_(lowest) {
    Journal& state = journal();
    const std::lock_guard lock(state.mutex);
    state.hooks.push_back(this);
    state.takeStock();
}

Hook::~Hook() {
    Journal& state = journal();
    const std::lock_guard lock(state.mutex);
    std::erase(state.hooks, this);
    state.takeStock();
}

void missing(std::string_view kind, std::string_view name) {
    write({Level::Missing, fmt::format("missing {} \"{}\"", kind, name)});
}

void exception(const std::exception& error) {
    write(
        {Level::Exception, fmt::format("{}: {}", readableName(typeid(error).name()), error.what()), lastThrowTrace()});
}

}  // namespace velmora::log
