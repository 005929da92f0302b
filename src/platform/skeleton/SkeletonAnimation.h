#pragma once

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace velmora {

/// A skeleton that moves: every figure and effect carries one.
class SkeletonAnimation : public SkeletonRenderer {
public:
    /// A reset makes a new one, without handlers. Throws `StateError` when there is no skeleton.
    AnimationState& state() const;
    bool hasAnimation(std::string_view name) const;

    /// What plays on track 0, or else what was last asked for.
    const std::string& AnimationName() const;
    /// Plays it on track 0 as `loop` says, unless it is already playing so. An empty name clears the track; one that
    /// the skeleton lacks is logged as missing and changes nothing.
    void setAnimationName(std::string name);
    /// Sets `loop` and plays it on track 0 from its start, in any case.
    void play(std::string name, bool looping);

    float GetTimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }

    /// Advances it whatever `pause` and `isFightRole` say. The bones follow the pose only with `pass`.
    void step(float seconds, bool pass = true);

    static void describe(Members<SkeletonAnimation>& members);

    bool loop = false;
    float timeScale = 1;
    /// With either of these the frame does not advance it; a fight steps its fighters itself.
    bool pause = false, isFightRole = false;
    /// Steps go backwards.
    bool reserve = false;
    /// Within a step: after the pose is set, after the bones have followed it (they then follow again), and last.
    CallbackList<> onPosed, onBonesPlaced, onStepped;

protected:
    void onUpdate() override;
    void onRebuilt(const std::shared_ptr<const SkeletonData>& data) override;

private:
    std::unique_ptr<AnimationState> state_;
    std::string animationName_;
};

}  // namespace velmora
