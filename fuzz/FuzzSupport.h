#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "platform/base/Log.h"

namespace velmora {
class SceneObject;
}

// What the fuzz targets share.
namespace velmora::fuzz {

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Keeps the readers' notes on what they refuse out of the fuzzer's report; errors still show.
inline void quietLog() {
    log::setConsoleLevel(log::Level::Exception);
}

/// Shown with VELMORA_FUZZ_VERBOSE=1 in the environment, for a look at why a replayed input was refused.
void note(std::string_view what, std::string_view why);

/// For readers that log what they refuse and go on, as the side channel's hooks and the resources do: stops the run at
/// a logged exception that is no `Error`, which the reader should have refused with one.
void onlyErrorsInTheLog();

/// For a property that must hold whatever the input: stops the run, which keeps the input.
inline void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %s\n", what);
    __builtin_trap();
}

/// The built-in scripts, and the tables that the stored fight records were written with, or else the local server's.
void installFightRules(bool isFrozen);

/// A data folder of the process's own, for the targets whose readers keep files.
void makeDataFolder(std::string_view target);

/// The root that screens open under, for the targets that show what they read.
void makeInterfaceRoot();
/// Closes every screen but `kept`, and runs a frame so that what was closed is gone.
void closeScreens(const SceneObject* kept = nullptr);

}  // namespace velmora::fuzz
