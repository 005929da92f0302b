#pragma once

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// The process's log. Usable from any thread.
namespace velmora::log {

enum class Level {
    Debug,
    Info,
    Warning,
    /// A template, picture, sound, widget or text that the content should have had.
    Missing,
    Error,
    /// An exception that reached the frame loop.
    Exception,
};

struct Entry {
    Level level;
    std::string message;
    /// Where an exception was thrown; empty for other levels.
    std::string stack;
};

void write(Entry entry);

/// From now on the log also goes to this file.
void openFile(const std::filesystem::path& file);
/// Entries below this level stay off standard error. It starts at `Warning`.
void setConsoleLevel(Level level);
/// Entries below this level stay out of the file. It starts at `Debug`.
void setFileLevel(Level level);
/// Whether an entry of this level goes anywhere: to standard error, the file or a hook that hears it. One that goes
/// nowhere is not even written out.
bool isHeard(Level level);

/// Hears every entry at or above its level for as long as it lives, on the thread that wrote the entry.
class Hook {
public:
    explicit Hook(std::function<void(const Entry&)> listener, Level lowest = Level::Debug);
    ~Hook();
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    Level lowest() const { return lowest_; }

private:
    friend void write(Entry entry);
    std::function<void(const Entry&)> listener_;
    Level lowest_;
};

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    if (!isHeard(Level::Debug)) return;
    write({Level::Debug, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write({Level::Info, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write({Level::Warning, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write({Level::Error, fmt::format(format, std::forward<Args>(args)...)});
}

void missing(std::string_view kind, std::string_view name);

/// Logs the exception being handled, with the stack it was thrown from.
void exception(const std::exception& error);

/// Runs `work`; an exception is logged and goes no further. Tells whether the work ran to its end.
template <class Work>
bool guarded(Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        exception(error);
        return false;
    }
}

}  // namespace velmora::log
