/*
 * Answers questions about dates by comparing parsed texts or unix stamps with `GetNow`, which
 * follows the server's clock and not the device's. Texts go through `dateOf`, differences through
 * `whole`, and countdowns through `countDownTo`, so unreadable dates, huge spans and periods that
 * are over are each handled in one place.
 */
#include "foundation/time/DatatimeHelper.h"

#include <algorithm>
#include <limits>

#include "foundation/time/TimeFormatUtil.h"

namespace velmora::DatatimeHelper {

namespace {

DateTime dateOf(std::string_view text) {
    return DateTime::tryParse(text).value_or(DateTime());
}

DateTime dateOrTodayEnd(std::string_view text) {
    return text.empty() ? TodayEnd() : dateOf(text);
}

/// The time since an unreadable date is more than an int holds, and must not turn negative.
int whole(double amount) {
    using Limits = std::numeric_limits<int>;
    // Clamped first, because converting a double outside the range of int is undefined. The
    // conversion drops the fraction: 90 seconds are 1.5 minutes and give 1.
    return static_cast<int>(std::clamp<double>(amount, Limits::min(), Limits::max()));
}

std::string countDownTo(DateTime end) {
    return std::max(end - GetNow(), TimeSpan()).toText();
}

}  // namespace

DateTime GetNow() {
    return TimeFormatUtil::StampToDateTime(TimeFormatUtil::serverTime());
}

DateTime TodayBegin() {
    // Shifting back before the cut keeps the hours before the reset in the previous game day. With
    // a reset at 4, 02:00 on the 5th becomes 22:00 on the 4th, is cut to midnight and ends as
    // 04:00 on the 4th.
    return GetNow().addHours(-ResetHour).date().addHours(ResetHour);
}

DateTime TodayEnd() {
    return TodayBegin().addDays(1);
}

int GetWeek() {
    return GetNow().dayOfWeek();
}

bool InRange(std::string_view start, std::string_view end) {
    const DateTime now = GetNow();
    // Both ends belong to the range. An unreadable start leaves it open at the beginning, while an
    // unreadable end makes it lie wholly in the past.
    return dateOf(start) <= now && now <= dateOf(end);
}

bool IsOutTime(std::string_view time) {
    return GetNow() >= dateOf(time);
}

bool InCycle(std::string_view) {
    const DateTime now = GetNow();
    return TodayBegin() <= now && now <= TodayEnd();
}

std::string TimeAdd(std::string_view time, int second) {
    return dateOf(time).addSeconds(second).toText();
}

int TimePassed(std::string_view time) {
    return whole((GetNow() - dateOf(time)).totalSeconds());
}

int TimeDuration(std::string_view start, std::string_view end) {
    return whole((dateOf(end) - dateOf(start)).totalMinutes());
}

int TimeDurationSecond(std::string_view start, std::string_view end) {
    return whole((dateOf(end) - dateOf(start)).totalSeconds());
}

std::string GetCountDown(std::string_view time) {
    return countDownTo(dateOrTodayEnd(time));
}

std::string GetRemainTime(std::string_view start, int seconds) {
    return countDownTo(dateOrTodayEnd(start).addSeconds(seconds));
}

std::string GetRemainTimeStr(std::string_view startStamp, int seconds) {
    // The stamp gets the same zone offset as `GetNow`, so the offset cancels out in the
    // difference.
    return countDownTo(TimeFormatUtil::StampToDateTime(startStamp).addSeconds(seconds));
}

float GetTimeSliderValue(std::string_view startStamp, int seconds) {
    const int passed = whole((GetNow() - TimeFormatUtil::StampToDateTime(startStamp)).totalSeconds());
    // With 30 of 120 seconds passed this is 0.25; from the end of the period on it stays 1.
    return passed < seconds ? static_cast<float>(passed) / static_cast<float>(seconds) : 1;
}

}  // namespace velmora::DatatimeHelper
