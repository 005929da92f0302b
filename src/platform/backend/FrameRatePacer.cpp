#include "platform/backend/FrameRatePacer.h"

#include <thread>

#include "platform/engine/graphics/Display.h"

namespace velmora {

using namespace std::chrono;

namespace {

nanoseconds periodOf(int rate) {
    return rate > 0 ? nanoseconds(1s) / rate : 0ns;
}

}  // namespace

void FrameRatePacer::awaitNextFrame() {
    due_ = std::max(due_ + periodOf(Display::instance().targetFrameRate), steady_clock::now());
    std::this_thread::sleep_until(due_);
}

bool FrameRatePacer::isPictureDue() {
    const auto now = steady_clock::now();
    if (Display::instance().targetFrameRate <= 0 && now - lastPicture_ < periodOf(Display::kDefaultFrameRate))
        return false;
    lastPicture_ = now;
    return true;
}

}  // namespace velmora
