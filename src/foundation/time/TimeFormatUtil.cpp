/*
 * Keeps the server's clock running between replies and turns stamps and lengths of time into dates
 * and texts. `setServerTime` notes the server's time together with the local real time, and
 * `serverTime` adds the real time that has passed since. Stamps become wall-clock dates by adding
 * `timeZone`.
 */
#include "foundation/time/TimeFormatUtil.h"

#include <cmath>

#include "foundation/text/Lan.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Time.h"
#include "platform/script/ScriptClass.h"

namespace velmora {

namespace {

constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

// These two are set together and mean nothing apart. Until the first reply both are 0, and
// `serverTime` gives just the local real time.
int timeOfLastReply = 0;
double realtimeOfLastReply = 0;

std::string wholeUnits(double seconds, int unit, std::string_view unitKey) {
    return std::to_string(truncateToLong(seconds / unit)) + lan(unitKey);
}

}  // namespace

int TimeFormatUtil::serverTime() {
    // A reply of 1000 taken at real time 20.5 gives 1002 at 23.4, since the 2.9 seconds are cut to
    // 2.
    return narrowToInt(timeOfLastReply + truncateToLong(Time::realtime() - realtimeOfLastReply));
}

void TimeFormatUtil::setServerTime(int unixSeconds) {
    timeOfLastReply = unixSeconds;
    realtimeOfLastReply = Time::realtime();
}

DateTime TimeFormatUtil::StampToDateTime(int timeStamp) {
    // Added as doubles, so that a late stamp plus the offset cannot overflow an int.
    return DateTime::unixEpoch().addSeconds(double(timeStamp) + parseInt(timeZone));
}

DateTime TimeFormatUtil::StampToDateTime(std::string_view timeStamp) {
    return StampToDateTime(parseInt(timeStamp));
}

double TimeFormatUtil::DateTimeToStamp(DateTime time) {
    return (time - DateTime::unixEpoch()).totalSeconds();
}

std::string TimeFormatUtil::FormatTimeToHMS(int seconds) {
    // For 93909 seconds: 26 whole hours, then 309 seconds left, which are 5 minutes and 9 seconds.
    return formatText("{0}:{1:00}:{2:00}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string TimeFormatUtil::FormatTimeToHM(int seconds) {
    return formatText("{0}:{1:00}", seconds / kHour, seconds % kHour / kMinute);
}

std::string TimeFormatUtil::FormatTimeToMS(int seconds) {
    return formatText("{0:00}:{1:00}", seconds / kMinute, seconds % kMinute);
}

std::string TimeFormatUtil::FormatTimeToRemain(double seconds) {
    // NaN fails every comparison below and would end up as a number of days.
    if (std::isnan(seconds)) return "";
    // Each limit still belongs to the smaller unit: 3600 seconds are 60 minutes, 3601 are 1 hour,
    // and so are 7199, because fractions are dropped.
    if (seconds <= kMinute) return "<1" + lan("UI_time_minutes");
    if (seconds <= kHour) return wholeUnits(seconds, kMinute, "UI_time_minutes");
    if (seconds <= kDay) return wholeUnits(seconds, kHour, "UI_time_hour");
    return wholeUnits(seconds, kDay, "UI_time_day");
}

void TimeFormatUtil::describe(Members<TimeFormatUtil>& members) {
    members.property("serverTime", &serverTime, &setServerTime);
    VELMORA_FIELDS(members, timeZone);
    members.method(
        "StampToDateTime", +[](int timeStamp) { return StampToDateTime(timeStamp); });
    VELMORA_METHODS(members, DateTimeToStamp, GetDaysOfMonth, FormatTimeToHMS, FormatTimeToHM, FormatTimeToMS,
                    FormatTimeToRemain);
}

VELMORA_SCRIPT_CLASS(DateTime);
VELMORA_SCRIPT_CLASS(TimeFormatUtil);

}  // namespace velmora
