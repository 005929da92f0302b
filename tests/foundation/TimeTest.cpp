/*
 * Runs dates, countdowns, delays, timers and worker callbacks against a clock that moves when a
 * test moves it. The fixture installs the clock, run advances it together with the scene, and
 * callbacks leave marks in one string, so what ran and in which order can be compared at once.
 */
#include <gmock/gmock.h>

#include "foundation/text/Lan.h"
#include "foundation/time/DatatimeHelper.h"
#include "foundation/time/GameTimer.h"
#include "foundation/time/ThreadUtil.h"
#include "foundation/time/TimeDelayUtil.h"
#include "foundation/time/TimeFormatUtil.h"
#include "platform/base/PendingWork.h"
#include "platform/engine/Scene.h"

namespace velmora {

namespace {

using namespace DatatimeHelper;

class GameTime : public testing::Test {
protected:
    GameTime() { Time::useClock(clock); }

    // Steps of an eighth of a second are exact in binary, so run(3) makes exactly 24 steps. The
    // clock moves before the scene does, so work that falls due in a step can run in it.
    void run(double seconds) {
        for (; seconds > 0; seconds -= 0.125) {
            clock->advance(0.125);
            Scene::instance().step();
        }
    }
    // The callback writes into this fixture, so it must not run after the test has ended.
    Callback note(char mark) {
        return [this, mark] { calls += mark; };
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::string calls;
};

TEST_F(GameTime, DatesFollowTheServersClock) {
    TimeFormatUtil::setServerTime(1'704'283'200);
    TimeFormatUtil::timeZone = "28800";
    // The set time is noon UTC and the zone adds 28800 seconds, which gives 20:00:00; of the 2.9
    // seconds, two whole ones count.
    clock->advance(2.9);
    EXPECT_EQ(GetNow().toText(), "2024-01-03 20:00:02");
    EXPECT_EQ(GetWeek(), 3);
    EXPECT_EQ(GetCountDown(""), "03:59:58");
    EXPECT_EQ(GetCountDown("2024-01-04 22:03:06"), "1.02:03:04");
    EXPECT_EQ(GetCountDown("2024-01-03"), "00:00:00");
    // Of the 62 seconds two have passed, leaving one minute; below, two of eight give 0.25.
    EXPECT_EQ(GetRemainTimeStr("1704283200", 62), "00:01:00");
    EXPECT_EQ(GetTimeSliderValue("1704283200", 8), 0.25f);
    // An unreadable date counts as long past: as a start it lets the range begin, as an end it
    // closes it.
    EXPECT_TRUE(InRange("soon", "2024-01-04"));
    EXPECT_FALSE(InRange("2024-01-01", "never"));
    EXPECT_GT(TimePassed("unreadable"), 0);
}

TEST_F(GameTime, LengthsAsTexts) {
    Lan::instance().setLan("zh_CN");
    EXPECT_EQ(TimeFormatUtil::FormatTimeToHMS(93909), "26:05:09");
    EXPECT_EQ(TimeFormatUtil::FormatTimeToMS(3725), "62:05");
    // The unit changes just above its limit: 3600 seconds are still 60 minutes, 3601 are one hour.
    const std::pair<int, const char*> cases[] = {{60, "<1分钟"}, {3600, "60分钟"}, {3601, "1小时"}, {90000, "1天"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeFormatUtil::FormatTimeToRemain(seconds), text);
}

TEST_F(GameTime, DelaysRunInOrderUntilStopped) {
    TimeDelayUtil& delays = TimeDelayUtil::instance();
    delays.delaySeconds(2, note('c'));
    delays.delaySeconds(1, note('b'));
    delays.delaySeconds(0, note('a'));
    delays.delaySeconds(4, note('d'));
    // Even a delay of zero waits for a scene step.
    EXPECT_EQ(calls, "");
    run(3);
    delays.stopAll();
    run(3);
    EXPECT_EQ(calls, "abc");
}

TEST_F(GameTime, WaitsForAScreenToComeAndGo) {
    SceneObject& bag = SceneObject::create("bag", &SceneObject::create("anchor_main"));
    TimeDelayUtil::instance().waitForName("bag", note('-'), false);
    TimeDelayUtil::instance().waitForName("bag", note('+'), true);
    EXPECT_EQ(calls, "+");
    bag.setActive(false);
    run(1);
    EXPECT_EQ(calls, "+-");
}

TEST_F(GameTime, TimerDoesNotMakeUpMissedPeriods) {
    GameTimer timer(1);
    // The wait of 3.0 covers three periods but gives one mark, and the next period counts from
    // there, so one second later the timer fires again.
    for (const double wait : {0.0, 0.5, 3.0, 0.5, 0.5}) {
        clock->advance(wait);
        calls += timer.isTimePast() ? 'x' : '.';
    }
    EXPECT_EQ(calls, "x.x.x");
}

TEST_F(GameTime, WorkersReportOnceOnTheMainThread) {
    ThreadUtil::instance().doThingInThread([] {}, note('a'), note('x'));
    ThreadUtil::instance().doThingInThread([] { throw StateError("failed"); }, note('x'), note('b'));
    ThreadUtil::instance().doThingInThread([] { throw 7; }, note('x'), note('c'));
    // The workers must be done before the scene steps, since their callbacks run in those steps.
    // The order in which they finish is open, so the marks are compared without order.
    PendingWork::awaitAll(std::chrono::seconds(30));
    run(1);
    EXPECT_THAT(calls, testing::UnorderedElementsAre('a', 'b', 'c'));
}

}  // namespace

}  // namespace velmora
