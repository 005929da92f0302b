#include "platform/backend/FrameRatePacer.h"

#include <thread>

#include "platform/engine/graphics/Display.h"

namespace velmora {

void FrameRatePacer::awaitNextFrame() {
    using namespace std::chrono;
    const int rate = Display::instance().targetFrameRate;
    const nanoseconds period = rate > 0 ? nanoseconds(1s) / rate : 0ns;
    due_ = std::max(due_ + period, steady_clock::now());
    std::this_thread::sleep_until(due_);
}

}  // namespace velmora
