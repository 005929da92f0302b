#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Log.h"

namespace velmora {

/// Keeps the last unhandled exception and the log of the player's operations in files, and reports them.
struct CrashReportLog {
    static constexpr std::string_view LAST_EXCEPTION = "lastException.txt";

    /// Gives the operations noted since the last call and forgets them. The application fills it.
    static inline Delegate<std::vector<std::string>()> takeOperations;

    /// From now on every exception that is logged goes to `HandLog`.
    static void addExceptionLog();
    static void HandLog(std::string_view logString, std::string_view stackTrace, log::Level type);
    /// The file goes once the server has taken it.
    static void logLastException();

    static void saveOperations();
    static void logOperation();
    /// Reports the host's record of a crash in an earlier run, once.
    static void logCrash();
    /// The server takes no report of missing texts, so they end here.
    static void ReportClientLanKey(const std::string& /*keys*/) {}

    static std::string getClientInfo();
};

}  // namespace velmora
