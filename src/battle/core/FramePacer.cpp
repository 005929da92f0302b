/*
 * Converts a frame's length into whole fixed steps and keeps the remainder for the next frame.
 */
#include "battle/core/FramePacer.h"

#include <algorithm>

#include "battle/core/Battle.h"
#include "platform/base/Numbers.h"

namespace velmora {

int FramePacer::delTime(float timeScale) {
    constexpr float kFrameSeconds = 0.033f;
    return truncateToInt(float(Battle::TIME_SCALE) * kFrameSeconds * timeScale);
}

int FramePacer::stepsInFrame(float timeScale) {
    // A frame too short for one step is topped up, with nothing owed later.
    const int budget = std::max(delTime(timeScale) + timemore, Battle::kStep);
    timemore = budget % Battle::kStep;
    return budget / Battle::kStep;
}

}  // namespace velmora
