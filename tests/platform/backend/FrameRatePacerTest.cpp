/*
 * Checks when the pacer lets a frame be drawn and how long it waits for the next one. Both tests
 * set the display's shared `targetFrameRate` through a reference and put the old value back at the
 * end. `awaitNextFrame` does the waiting and `isPictureDue` then says whether to draw, so the
 * order of these calls matters.
 */
#include <gtest/gtest.h>

#include <thread>
#include <utility>

#include "platform/backend/FrameRatePacer.h"
#include "platform/base/PendingWork.h"
#include "platform/engine/graphics/Display.h"

namespace velmora {
namespace {

using namespace std::chrono;

TEST(FrameRatePacer, DrawsEveryPacedFrameButUnpacedOnesOnlyAtTheDisplaysRate) {
    int& rate = Display::instance().targetFrameRate;
    const int before = std::exchange(rate, Display::kDefaultFrameRate);
    FrameRatePacer pacer;
    EXPECT_TRUE(pacer.isPictureDue());
    EXPECT_TRUE(pacer.isPictureDue()) << "a paced frame is drawn however soon it follows the last";

    rate = -1;
    EXPECT_FALSE(pacer.isPictureDue()) << "an unpaced frame right after a drawn one";
    // The second is turned into nanoseconds before the division, because whole seconds divided by
    // a frame rate above 1 would give 0.
    std::this_thread::sleep_for(std::chrono::nanoseconds(std::chrono::seconds(1)) / Display::kDefaultFrameRate);
    EXPECT_TRUE(pacer.isPictureDue()) << "once the display's period has passed";
    EXPECT_FALSE(pacer.isPictureDue());

    rate = Display::kDefaultFrameRate;
    EXPECT_TRUE(pacer.isPictureDue()) << "the first paced frame after the hurry";
    rate = before;
}

/// Work that ends on a thread of its own, and work that ends only when the main thread turns to it, as a request does.
TEST(FrameRatePacer, WakesUndrawnWhenWorkEndsAndKeepsTheNextFrameWhenItWasDue) {
    int& rate = Display::instance().targetFrameRate;
    // Two frames a second make a period of 500 ms, long enough to tell a wake-up after about 20 ms
    // from a regular one.
    const int before = std::exchange(rate, 2);
    constexpr auto kPeriod = 500ms, kSoonerThanDue = 400ms, kLeeway = 10ms;
    FrameRatePacer pacer;
    pacer.awaitNextFrame();
    ASSERT_TRUE(pacer.isPictureDue());
    const auto firstFrame = steady_clock::now();

    PendingWork onThread = PendingWork::begin();
    std::jthread worker([&onThread] {
        std::this_thread::sleep_for(20ms);
        onThread.end();
    });
    pacer.awaitNextFrame();
    EXPECT_LT(steady_clock::now() - firstFrame, kSoonerThanDue);
    EXPECT_FALSE(pacer.isPictureDue()) << "a frame in between";

    int polls = 0;
    // Declared before it is assigned, so that the function passed to `begin` can refer to it and
    // end the work on its third call.
    PendingWork polled;
    polled = PendingWork::begin([&] {
        if (++polls == 3) polled.end();
    });
    pacer.awaitNextFrame();
    EXPECT_EQ(polls, 3);
    EXPECT_LT(steady_clock::now() - firstFrame, kSoonerThanDue);
    EXPECT_FALSE(pacer.isPictureDue());

    // No work is pending now, so this waits for the frame due 500 ms after the first one, not 500
    // ms after the last wake-up.
    pacer.awaitNextFrame();
    EXPECT_GE(steady_clock::now() - firstFrame, kPeriod - kLeeway) << "the frames in between took no time from it";
    EXPECT_TRUE(pacer.isPictureDue());
    pacer.awaitNextFrame();
    EXPECT_GE(steady_clock::now() - firstFrame, 2 * kPeriod - kLeeway);
    EXPECT_TRUE(pacer.isPictureDue());
    rate = before;
}

}  // namespace
}  // namespace velmora
