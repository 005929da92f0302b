/*
 * Drives a skeleton through time: a step moves the animation state, writes it into the pose and
 * then carries the pose over to the bones, with callbacks in between. The name last asked for is
 * kept apart from the state, so an animation requested before loading starts once a skeleton is
 * there, and starts again after a rebuild.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/base/Errors.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Time.h"

namespace velmora {

VELMORA_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::describe(Members<SkeletonAnimation>& members) {
    members.inherit<SkeletonRenderer>();
    VELMORA_SETTINGS(members, loop, timeScale, pause);
    members.setting("animation", &SkeletonAnimation::AnimationName, &SkeletonAnimation::setAnimationName);
    members.property("AnimationName", &SkeletonAnimation::AnimationName, &SkeletonAnimation::setAnimationName);
    VELMORA_FIELDS(members, isFightRole, reserve);
    VELMORA_METHODS(members, play, GetTimeScale, SetTimeScale);
}

AnimationState& SkeletonAnimation::state() const {
    if (!state_) throw StateError(fmt::format("the skeleton \"{}\" is not loaded", source));
    return *state_;
}

bool SkeletonAnimation::hasAnimation(std::string_view name) const {
    return hasSkeleton() && skeleton().data().findAnimation(name);
}

const std::string& SkeletonAnimation::AnimationName() const {
    const Animation* playing = state_ ? state_->current(0) : nullptr;
    return playing ? playing->name : animationName_;
}

void SkeletonAnimation::setAnimationName(std::string name) {
    // The loop flag counts too: with "idle" looping, asking for it again does nothing, but after
    // `loop` is set to false it starts anew.
    const bool isPlaying = state_ && state_->current(0) && AnimationName() == name && state_->isLooping(0) == loop;
    if (!isPlaying) play(std::move(name), loop);
}

void SkeletonAnimation::play(std::string name, bool looping) {
    if (state_ && !name.empty() && !hasAnimation(name))
        return log::missing("animation", skeleton().data().name + ": " + name);
    loop = looping;
    animationName_ = name;
    // Without a state the name and `loop` are only remembered; `onRebuilt` plays them.
    if (!state_) return;
    if (name.empty()) {
        state_->clearTrack(0);
    } else {
        state_->setAnimation(0, name, loop);
    }
    // Poses the skeleton at once, since a paused one gets no step from the frame.
    step(0);
}

void SkeletonAnimation::step(float seconds, bool pass) {
    if (!valid || !state_) return;
    if (reserve) {
        state_->rewind(seconds * timeScale);
    } else {
        state_->update(seconds * timeScale);
    }
    state_->apply(skeleton().pose);
    onPosed();
    if (pass) skeleton().updateWorldTransforms();
    if (!onBonesPlaced.empty()) {
        onBonesPlaced();
        // Brings in what the handlers did to the pose, even when `pass` is false.
        skeleton().updateWorldTransforms();
    }
    onStepped();
}

void SkeletonAnimation::onUpdate() {
    if (!pause && !isFightRole) step(Time::delta());
}

void SkeletonAnimation::onRebuilt(const std::shared_ptr<const SkeletonData>& data) {
    state_ = std::make_unique<AnimationState>(data);
    play(animationName_, loop);
}

}  // namespace velmora
