#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace velmora {

/// A signed length of time, in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    /// These round to the millisecond, and throw `OverflowError` beyond ten thousand years.
    static TimeSpan fromSeconds(double seconds);
    static TimeSpan fromMinutes(double minutes) { return fromSeconds(minutes * 60); }
    static TimeSpan fromHours(double hours) { return fromMinutes(hours * 60); }
    static TimeSpan fromDays(double days) { return fromHours(days * 24); }

    std::int64_t ticks() const { return ticks_; }

    /// The parts of "days.hours:minutes:seconds", each with the sign of the whole.
    int days() const { return int(ticks_ / kTicksPerDay); }
    int hours() const { return int(ticks_ / kTicksPerHour % 24); }
    int minutes() const { return int(ticks_ / kTicksPerMinute % 60); }
    int seconds() const { return int(ticks_ / kTicksPerSecond % 60); }

    double totalDays() const { return double(ticks_) / kTicksPerDay; }
    double totalMinutes() const { return double(ticks_) / kTicksPerMinute; }
    double totalSeconds() const { return double(ticks_) / kTicksPerSecond; }

    /// Whole seconds only: "02:03:04", or "1.02:03:04" from a day on.
    std::string toText() const;

    TimeSpan operator-() const { return TimeSpan(-ticks_); }
    TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace velmora
