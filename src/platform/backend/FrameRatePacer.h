#pragma once

#include <chrono>

namespace velmora {

/// Holds the frame loop to the display's target frame rate.
class FrameRatePacer {
public:
    /// Sleeps until the next frame is due. Time lost to a slow frame is not made up. When work that a frame takes up
    /// ends meanwhile, such as a reply or a worker's result, it wakes at once for a frame in between, and the next
    /// frame stays due when it was.
    void awaitNextFrame();
    /// Whether this frame's picture is to be drawn. With the cap lifted the frames come as fast as they are stepped,
    /// but their pictures are drawn only at the display's default rate: more would show the player nothing new and
    /// would take the processor from the work that the cap was lifted for. A frame in between is not drawn either: it
    /// is there to take the work up, so that what follows from it, such as the next request, need not wait a frame.
    bool isPictureDue();

private:
    std::chrono::steady_clock::time_point due_;
    std::chrono::steady_clock::time_point lastPicture_;
    /// Whether this frame came before it was due.
    bool isInBetween_ = false;
};

}  // namespace velmora
