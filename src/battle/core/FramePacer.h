#pragma once

namespace velmora {

/// Turns frames into fixed steps: one a frame at normal speed and in slow motion, nearly two at double speed.
class FramePacer {
public:
    /// The time scale at which an unseen fight runs.
    static constexpr float kHiddenTimeScale = 100;

    /// A frame's share of fight time at that time scale of the engine.
    static int delTime(float timeScale);
    /// How many steps the next frame runs: at least one. What is left over carries on.
    int stepsInFrame(float timeScale);

private:
    int timemore = 0;
};

}  // namespace velmora
