/*
 * Converts between calendar dates, text and a single count of ticks since the start of year 1. The
 * count is the only state: the calendar parts are worked out from it on request, through `dayOf`.
 * The constructor checks its parts and `fromTicks` checks the range, and since the arithmetic
 * operators that give a time go through `fromTicks`, a value outside the calendar cannot arise
 * from them. Parsing tries fixed patterns and gives nothing on a mismatch; only `parse` turns that
 * into an error.
 */
#include "platform/base/DateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

#include "platform/base/Errors.h"
#include "platform/base/Members.h"
#include "platform/base/Numbers.h"
#include "platform/base/Pattern.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr Ticks kRange = chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) - kFirstDay;

bool within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

// The order matters: `daysInMonth` throws for a bad year or month, so both are checked before it
// is called.
bool isDay(int year, int month, int day) {
    return within(year, 1, kLastYear) && within(month, 1, 12) && within(day, 1, DateTime::daysInMonth(year, month));
}

// Refuses 24:00 and a leap second's 60.
bool isTimeOfDay(int hour, int minute, int second) {
    return within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

chrono::sys_days dayOf(std::int64_t ticks) {
    return kFirstDay + chrono::floor<chrono::days>(Ticks(ticks));
}

// Accepts the year first, or last with the month before the day. The day's group always follows
// the month's, so two group numbers are enough: "5/1/2018" is read with year group 3 and month
// group 1, giving 1 May.
std::optional<DateTime> parseDate(std::string_view text) {
    static const Pattern kYearFirst(R"(^(\d{4})[-/.](\d\d?)[-/.](\d\d?)$)");
    static const Pattern kYearLast(R"(^(\d\d?)[-/](\d\d?)[-/](\d{4})$)");
    const auto date = [](const Pattern::Match& found, int yearGroup, int monthGroup) -> std::optional<DateTime> {
        const int year = parseInt(found[yearGroup]);
        const int month = parseInt(found[monthGroup]);
        const int day = parseInt(found[monthGroup + 1]);
        if (!isDay(year, month, day)) return std::nullopt;
        return DateTime(year, month, day);
    };
    if (const auto found = kYearFirst.find(text)) return date(*found, 1, 2);
    if (const auto found = kYearLast.find(text)) return date(*found, 3, 1);
    return std::nullopt;
}

// Seconds and their fraction are optional and count as 0 when absent. Leading blanks are allowed,
// so a date and a time may stand more than one space apart.
std::optional<TimeSpan> parseTimeOfDay(std::string_view text) {
    static const Pattern kTime(R"(^\s*(\d\d?):(\d\d?)(?::(\d\d?)(\.\d+)?)?$)");
    const auto found = kTime.find(text);
    if (!found) return std::nullopt;
    const int hour = parseInt((*found)[1]);
    const int minute = parseInt((*found)[2]);
    const int second = tryParseInt((*found)[3]).value_or(0);
    if (!isTimeOfDay(hour, minute, second)) return std::nullopt;
    // ".5" gives 5,000,000 ticks. A long run of nines can round to a whole second as a double, so
    // the result is capped one tick short to stay within the second.
    const auto fraction = std::int64_t(tryParseDouble((*found)[4]).value_or(0) * TimeSpan::kTicksPerSecond);
    return DateTime(1, 1, 1, hour, minute, second).timeOfDay() +
           TimeSpan(std::min(fraction, TimeSpan::kTicksPerSecond - 1));
}

// Gives nothing for a letter that is no date part, which tells `toText` to copy it. For 2018,
// "yyyy" gives 2018, while "y" and "yy" give 18.
std::optional<int> partOf(const DateTime& time, char letter, std::size_t length) {
    switch (letter) {
        case 'y': return length > 2 ? time.year() : time.year() % 100;
        case 'M': return time.month();
        case 'd': return time.day();
        case 'H': return time.hour();
        case 'h': return (time.hour() + 11) % 12 + 1;  // the twelve-hour clock: 0 and 12 are both 12
        case 'm': return time.minute();
        case 's': return time.second();
        default: return std::nullopt;
    }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!isDay(year, month, day) || !isTimeOfDay(hour, minute, second))
        throw ArgumentError(fmt::format("{}-{}-{} {}:{}:{} is not a time", year, month, day, hour, minute, second));
    const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - kFirstDay;
    ticks_ = Ticks(days + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second)).count();
}

DateTime DateTime::fromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks >= kRange.count()) throw ArgumentError("The time lies outside the calendar");
    DateTime time;
    time.ticks_ = ticks;
    return time;
}

// The system clock may be finer than a tick, so its reading is rounded down to whole ticks.
DateTime DateTime::utcNow() {
    return unixEpoch() + TimeSpan(chrono::floor<Ticks>(chrono::system_clock::now().time_since_epoch()).count());
}

DateTime DateTime::now() {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // `tm_gmtoff` is the number of seconds east of UTC, with summer time included. The result
    // holds local wall-clock time with no mark of its zone.
    return utcNow().addSeconds(double(local.tm_gmtoff));
}

std::optional<DateTime> DateTime::tryParse(std::string_view text) {
    const std::string trimmed = text::trim(text);
    // A time alone is tried first, as it needs today's date added; any other text must begin with
    // a date.
    if (const auto time = parseTimeOfDay(trimmed)) return now().date() + *time;
    const std::size_t gap = trimmed.find_first_of(" T");
    const std::optional<DateTime> date = parseDate(trimmed.substr(0, gap));
    // Without a gap, `substr` took the whole text, so the date is returned at midnight, or nothing
    // if it did not parse.
    if (!date || gap == trimmed.npos) return date;
    const std::optional<TimeSpan> time = parseTimeOfDay(trimmed.substr(gap + 1));
    // A good date followed by a bad time is refused as a whole, not cut down to the date.
    if (!time) return std::nullopt;
    return *date + *time;
}

DateTime DateTime::parse(std::string_view text) {
    if (const auto time = tryParse(text)) return *time;
    throw FormatError(fmt::format("\"{}\" is not a date or a time", text));
}

// Follows leap years: February has 29 days in 2020 and 28 in 2021.
int DateTime::daysInMonth(int year, int month) {
    if (!within(year, 1, kLastYear) || !within(month, 1, 12))
        throw ArgumentError(fmt::format("{}-{} is not a month", year, month));
    return int(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::year() const {
    return int(chrono::year_month_day(dayOf(ticks_)).year());
}

int DateTime::month() const {
    return int(unsigned(chrono::year_month_day(dayOf(ticks_)).month()));
}

int DateTime::day() const {
    return int(unsigned(chrono::year_month_day(dayOf(ticks_)).day()));
}

int DateTime::dayOfWeek() const {
    return int(chrono::weekday(dayOf(ticks_)).c_encoding());
}

std::string DateTime::toText(std::string_view format) const {
    std::string written;
    while (!format.empty()) {
        // Takes the longest run of one character. At the end of the format the search finds
        // nothing, and `substr` then takes all that remains.
        const std::string_view run = format.substr(0, format.find_first_not_of(format[0]));
        const std::optional<int> part = partOf(*this, run[0], run.size());
        // The run's length is a least width and never cuts a number: for 1 May, "MM/d" gives
        // "05/1". There is no way to quote letters, so a literal "d" or "m" is replaced too.
        written += part ? fmt::format("{:0{}}", *part, run.size()) : std::string(run);
        format.remove_prefix(run.size());
    }
    return written;
}

void DateTime::describe(Members<DateTime>& members) {
    members.constructor<int, int, int, int, int, int>();
    members.property("Now", &DateTime::now);
    members.method("Parse", &DateTime::parse);
    members.property("Year", &DateTime::year);
    members.property("Month", &DateTime::month);
    members.property("Day", &DateTime::day);
    members.property("Hour", &DateTime::hour);
    members.property("Minute", &DateTime::minute);
    members.property("Second", &DateTime::second);
    members.property("DayOfWeek", &DateTime::dayOfWeek);
    members.method("AddSeconds", &DateTime::addSeconds);
    members.method("AddDays", &DateTime::addDays);
    // An empty format selects the default layout; passed on to `toText`, it would give empty text.
    members.method("ToString", [](DateTime& time, std::string_view format) {
        return format.empty() ? time.toText() : time.toText(format);
    });
}

}  // namespace velmora
