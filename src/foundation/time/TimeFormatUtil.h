#pragma once

#include <string>
#include <string_view>

#include "platform/base/DateTime.h"
#include "platform/base/TypeInfo.h"

namespace velmora {

/// The server's clock, which every reply sets and real time keeps running, and lengths of time as texts.
struct TimeFormatUtil {
    /// Unix seconds.
    static int serverTime();
    static void setServerTime(int unixSeconds);
    /// The server's offset from UTC in seconds, as it sends it.
    static inline std::string timeZone = "0";

    /// The server's wall-clock time at those unix seconds.
    static DateTime StampToDateTime(int timeStamp);
    static DateTime StampToDateTime(std::string_view timeStamp);
    /// Does not take the offset out again.
    static double DateTimeToStamp(DateTime time);
    static int GetDaysOfMonth(int year, int month) { return DateTime::daysInMonth(year, month); }

    /// "26:05:09", "26:05" and "62:05": the first part has no limit.
    static std::string FormatTimeToHMS(int seconds);
    static std::string FormatTimeToHM(int seconds);
    static std::string FormatTimeToMS(int seconds);
    /// Whole minutes, hours or days, whichever fits, with their unit.
    static std::string FormatTimeToRemain(double seconds);

    static void describe(Members<TimeFormatUtil>& members);
};

}  // namespace velmora
