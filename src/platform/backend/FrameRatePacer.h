#pragma once

#include <chrono>

namespace velmora {

/// Holds the frame loop to the display's target frame rate.
class FrameRatePacer {
public:
    /// Sleeps until the next frame is due. Time lost to a slow frame is not made up.
    void awaitNextFrame();
    /// Whether this frame's picture is to be drawn. With the cap lifted the frames come as fast as they are stepped,
    /// but their pictures are drawn only at the display's default rate: more would show the player nothing new and
    /// would take the processor from the work that the cap was lifted for.
    bool isPictureDue();

private:
    std::chrono::steady_clock::time_point due_;
    std::chrono::steady_clock::time_point lastPicture_;
};

}  // namespace velmora
