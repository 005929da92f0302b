/*
 * Makes time spans from seconds and writes them as text.
 */
#include "platform/base/TimeSpan.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/base/Errors.h"

namespace velmora {

TimeSpan TimeSpan::fromSeconds(double seconds) {
    constexpr double kLongest = 10'000 * 366.0 * 24 * 3600;
    // Negated so that NaN, which fails every comparison, throws as well.
    if (!(std::abs(seconds) <= kLongest)) throw OverflowError("The time span is too long");
    return TimeSpan(std::llround(seconds * 1000) * kTicksPerMillisecond);
}

std::string TimeSpan::toText() const {
    // Each part would carry the sign, so it is written once in front.
    if (ticks_ < 0) return "-" + (-*this).toText();
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", hours(), minutes(), seconds());
    return days() > 0 ? fmt::format("{}.{}", days(), clock) : clock;
}

}  // namespace velmora
