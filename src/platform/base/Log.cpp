#include "platform/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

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
    std::vector<Hook*> hooks;
    bool insideHook = false;

    Journal() {
        console->set_level(spdlog::level::warn);
        console->set_pattern("%l: %v");
        logger.set_level(spdlog::level::debug);
        logger.flush_on(spdlog::level::info);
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
        guarded([&] { hook->listener_(entry); });
    state.insideHook = false;
}

void openFile(const std::filesystem::path& file) {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kMaxFileBytes, 1);
    sink->set_pattern("%Y-%m-%d %T.%e %l: %v");
    const std::lock_guard lock(journal().mutex);
    journal().logger.sinks() = {journal().console, std::move(sink)};
}

void setConsoleLevel(Level level) {
    journal().console->set_level(severityOf(level));
}

Hook::Hook(std::function<void(const Entry&)> listener) : listener_(std::move(listener)) {
    const std::lock_guard lock(journal().mutex);
    journal().hooks.push_back(this);
}

Hook::~Hook() {
    const std::lock_guard lock(journal().mutex);
    std::erase(journal().hooks, this);
}

void missing(std::string_view kind, std::string_view name) {
    write({Level::Missing, fmt::format("missing {} \"{}\"", kind, name)});
}

void exception(const std::exception& error) {
    write(
        {Level::Exception, fmt::format("{}: {}", readableName(typeid(error).name()), error.what()), lastThrowTrace()});
}

}  // namespace velmora::log
