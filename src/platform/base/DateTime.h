#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/TimeSpan.h"

namespace velmora {

template <class T>
class Members;

/// A wall-clock time without a zone, from year 1 to year 9999. Leaving that range throws `ArgumentError`.
class DateTime {
public:
    /// The earliest time: 1 January of year 1.
    constexpr DateTime() = default;
    /// Throws `ArgumentError` for a day or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Ticks of 100 nanoseconds since the earliest time.
    static DateTime fromTicks(std::int64_t ticks);
    static DateTime unixEpoch() { return {1970, 1, 1}; }
    /// The device's clock, which no game rule may trust.
    static DateTime now();
    static DateTime utcNow();

    /// Reads "2018-05-01", "2018/5/1" or "5/1/2018", a time "10:00" or "10:00:00.5", or a date and a time. A time
    /// alone falls on the device's current date.
    static std::optional<DateTime> tryParse(std::string_view text);
    /// Throws `FormatError`.
    static DateTime parse(std::string_view text);

    static int daysInMonth(int year, int month);

    std::int64_t ticks() const { return ticks_; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    /// 0 for Sunday to 6 for Saturday.
    int dayOfWeek() const;
    /// The midnight that began this day.
    DateTime date() const { return *this - timeOfDay(); }
    TimeSpan timeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

    DateTime addSeconds(double seconds) const { return *this + TimeSpan::fromSeconds(seconds); }
    DateTime addHours(double hours) const { return *this + TimeSpan::fromHours(hours); }
    DateTime addDays(double days) const { return *this + TimeSpan::fromDays(days); }

    /// Each run of y, M, d, H, m or s becomes that part, padded to the run's length ("yy" is the year in its century).
    std::string toText(std::string_view format = "yyyy-MM-dd HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const { return fromTicks(ticks_ + span.ticks()); }
    DateTime operator-(TimeSpan span) const { return fromTicks(ticks_ - span.ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    auto operator<=>(const DateTime&) const = default;

    static void describe(Members<DateTime>& members);

private:
    std::int64_t ticks_ = 0;
};

}  // namespace velmora
