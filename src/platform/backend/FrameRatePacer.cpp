/*
 * Paces frames by a due time. awaitNextFrame() notes whether it woke early, and isPictureDue()
 * goes by that note for the same frame.
 */
#include "platform/backend/FrameRatePacer.h"

#include "platform/base/PendingWork.h"
#include "platform/engine/graphics/Display.h"

namespace velmora {

using namespace std::chrono;

namespace {

nanoseconds periodOf(int rate) {
    return rate > 0 ? nanoseconds(1s) / rate : 0ns;
}

}  // namespace

void FrameRatePacer::awaitNextFrame() {
    // At 50 frames a second the due time moves on by 20 ms, or to now if that is already past.
    if (!isInBetween_) due_ = std::max(due_ + periodOf(Display::instance().targetFrameRate), steady_clock::now());
    isInBetween_ = PendingWork::awaitAnEnd(due_) && steady_clock::now() < due_;
}

bool FrameRatePacer::isPictureDue() {
    if (isInBetween_) return false;
    const auto now = steady_clock::now();
    if (Display::instance().targetFrameRate <= 0 && now - lastPicture_ < periodOf(Display::kDefaultFrameRate))
        return false;
    lastPicture_ = now;
    return true;
}

}  // namespace velmora
