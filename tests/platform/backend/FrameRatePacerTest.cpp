#include <gtest/gtest.h>

#include <thread>
#include <utility>

#include "platform/backend/FrameRatePacer.h"
#include "platform/engine/graphics/Display.h"

namespace velmora {
namespace {

TEST(FrameRatePacer, DrawsEveryPacedFrameButUnpacedOnesOnlyAtTheDisplaysRate) {
    int& rate = Display::instance().targetFrameRate;
    const int before = std::exchange(rate, Display::kDefaultFrameRate);
    FrameRatePacer pacer;
    EXPECT_TRUE(pacer.isPictureDue());
    EXPECT_TRUE(pacer.isPictureDue()) << "a paced frame is drawn however soon it follows the last";

    rate = -1;
    EXPECT_FALSE(pacer.isPictureDue()) << "an unpaced frame right after a drawn one";
    std::this_thread::sleep_for(std::chrono::nanoseconds(std::chrono::seconds(1)) / Display::kDefaultFrameRate);
    EXPECT_TRUE(pacer.isPictureDue()) << "once the display's period has passed";
    EXPECT_FALSE(pacer.isPictureDue());

    rate = Display::kDefaultFrameRate;
    EXPECT_TRUE(pacer.isPictureDue()) << "the first paced frame after the hurry";
    rate = before;
}

}  // namespace
}  // namespace velmora
