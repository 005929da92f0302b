#pragma once

#include <chrono>

namespace velmora {

/// Holds the frame loop to the display's target frame rate.
class FrameRatePacer {
public:
    /// Sleeps until the next frame is due. Time lost to a slow frame is not made up.
    void awaitNextFrame();

private:
    std::chrono::steady_clock::time_point due_;
};

}  // namespace velmora
