#pragma once

#include <string>
#include <string_view>

#include "platform/base/DateTime.h"

namespace velmora::DatatimeHelper {

// Questions about dates, answered on the server's wall clock. A date text that cannot be read stands for the beginning
// of time.

/// The hour at which a game day begins.
inline constexpr int ResetHour = 0;

DateTime GetNow();
DateTime TodayBegin();
DateTime TodayEnd();
/// 0 for Sunday to 6 for Saturday.
int GetWeek();

bool InRange(std::string_view start, std::string_view end);
bool IsOutTime(std::string_view time);
/// Whether now lies in the present game day; the argument is ignored.
bool InCycle(std::string_view time);

std::string TimeAdd(std::string_view time, int second);
/// Whole seconds since `time`; negative while it lies ahead.
int TimePassed(std::string_view time);
/// In whole minutes.
int TimeDuration(std::string_view start, std::string_view end);
int TimeDurationSecond(std::string_view start, std::string_view end);

/// "02:03:04" or "1.02:03:04", and never below zero. The empty text stands for the end of today.
std::string GetCountDown(std::string_view time);
/// The countdown of a period of so many seconds that begins at a date; the empty text stands for the end of today.
std::string GetRemainTime(std::string_view start, int seconds);
/// The countdown, and the share that has passed, of a period that begins at unix seconds.
std::string GetRemainTimeStr(std::string_view startStamp, int seconds);
float GetTimeSliderValue(std::string_view startStamp, int seconds);

}  // namespace velmora::DatatimeHelper
