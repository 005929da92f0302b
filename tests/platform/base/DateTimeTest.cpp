/*
 * Checks how dates are counted, written with format patterns and read from text, with a leap day
 * as the main example.
 */
#include <gtest/gtest.h>

#include "platform/base/DateTime.h"
#include "platform/base/Errors.h"

namespace velmora {

TEST(DateTime, CountsFromYearOne) {
    EXPECT_EQ(DateTime::unixEpoch().ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime().toText(), "0001-01-01 00:00:00");
    const DateTime leapDay = DateTime::unixEpoch().addSeconds(1'582'981'509);
    EXPECT_EQ(leapDay.toText("yy/M/d HH:mm:ss"), "20/2/29 13:05:09");
    EXPECT_EQ(leapDay.toText("y_M_d_h_m_s"), "20_2_29_1_5_9");
    // A single `y` drops the leading zero of the year, and midnight is 12 on the twelve-hour
    // clock.
    EXPECT_EQ(DateTime(2009, 1, 1).toText("y h:mm"), "9 12:00");
    EXPECT_EQ(DateTime(2009, 1, 1, 12, 30, 0).toText("hh"), "12");
    // Days count from Sunday as 0, so 6 is Saturday.
    EXPECT_EQ(leapDay.dayOfWeek(), 6);
    EXPECT_EQ((leapDay - DateTime(2020, 2, 28)).toText(), "1.13:05:09");
    EXPECT_THROW(DateTime().addSeconds(-1), ArgumentError);
    EXPECT_THROW(leapDay.addDays(1e300), OverflowError);
}

TEST(DateTime, ReadsDatesAndTimes) {
    // With the year last, the month comes first: 5/1/2018 is the first of May.
    for (const char* text : {" 2018-05-01 10:00:00 ", "2018/5/1  10:00", "5/1/2018 10:00:00.0", "2018-05-01T10:00:00"})
        EXPECT_EQ(DateTime::tryParse(text), DateTime(2018, 5, 1, 10)) << text;
    EXPECT_EQ(DateTime::parse("21:00:00").timeOfDay(), TimeSpan::fromHours(21));
    // 2018 was no leap year, and hours end at 23.
    for (const char* text : {"", "0", "2018-02-29", "0000-00-00 00:00:00", "24:00:00", "2018-05-01 soon"})
        EXPECT_FALSE(DateTime::tryParse(text)) << text;
}

}  // namespace velmora
