/*
 * Moves each track's clock forward, starts queued animations when they are due and builds the pose
 * from all tracks. Changes to the tracks only collect notices; notify hands them to the handlers
 * at the end of the public call, when no loop over the tracks is running. A replacement while
 * something has moved also keeps a snapshot of the old pose, which apply fades out over the
 * skeleton's mix time.
 */
#include "platform/skeleton/AnimationState.h"

#include <fmt/format.h>

#include "platform/base/Errors.h"

namespace velmora {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), setup_(data_->setupPose()) {}

void AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    // An unknown name throws here, before anything has changed. The queue is cleared afterwards
    // because start carries it over.
    start(track, {&require(name), loop});
    tracks_[track].queue.clear();
    notify();
}

void AnimationState::addAnimation(int track, std::string_view name, bool loop, float delay) {
    if (!current(track)) return setAnimation(track, name, loop);
    Track& busy = tracks_[track];
    const Entry& before = busy.queue.empty() ? busy.playing : busy.queue.back();
    // The stored delay counts from the start of the animation before. After one of 2 seconds, a
    // delay of -0.5 becomes 1.5, so the two overlap by half a second.
    busy.queue.push_back({&require(name), loop, delay > 0 ? delay : before.animation->length + delay});
}

void AnimationState::clearTrack(int track) {
    end(track);
    tracks_.erase(track);
    notify();
}

const Animation* AnimationState::current(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() || found->second.hasEnded ? nullptr : found->second.playing.animation;
}

bool AnimationState::isLooping(int track) const {
    return current(track) && tracks_.at(track).playing.loop;
}

void AnimationState::update(float seconds) {
    if (!(seconds > 0)) return;
    // This comes before the tracks advance, so a mix that begins during this update keeps its full
    // time.
    mixLeft_ = std::max(mixLeft_ - seconds, 0.f);
    for (const auto& [number, track] : tracks_)
        advance(number, seconds);
    notify();
}

void AnimationState::rewind(float seconds) {
    mixLeft_ = 0;
    for (auto& [number, track] : tracks_) {
        // The clock of an animation that plays once can run past its length. It is first brought
        // back to the last frame, so that rewinding shows at once: with a length of 1 and a clock
        // at 1.2, going back 0.5 gives 0.5, not 0.7.
        if (!track.playing.loop) track.time = std::min<double>(track.time, track.playing.animation->length);
        track.time = std::max(track.time - seconds, 0.0);
    }
}

void AnimationState::apply(Pose& pose) const {
    // Animations overwrite only what they move, so the pose starts from the setup. The map goes
    // through the tracks in rising order, which lets higher ones override.
    pose = setup_;
    for (const auto& [number, track] : tracks_) {
        const double length = track.playing.animation->length;
        const double time = track.playing.loop ? std::fmod(track.time, length) : std::min(track.time, length);
        track.playing.animation->apply(pose, float(time));
    }
    // The share of the old pose falls from 1 to 0: with a mix time of 0.2 and 0.05 left, it is a
    // quarter.
    if (mixLeft_ > 0) pose.blendTowards(outgoing_, mixLeft_ / data_->mixTime);
}

void AnimationState::clearHandlers() {
    onComplete.clear();
    onEnd.clear();
    onEvent.clear();
}

const Animation& AnimationState::require(std::string_view name) const {
    const Animation* animation = data_->findAnimation(name);
    if (!animation) throw KeyError(fmt::format("\"{}\" has no animation \"{}\"", data_->name, name));
    return *animation;
}

void AnimationState::start(int number, Entry entry) {
    // Until something has moved there is no pose worth fading from, so an animation set before the
    // first update shows at once.
    if (std::ranges::any_of(tracks_, [](const auto& numbered) { return numbered.second.hasMoved; })) {
        // A separate pose is needed, because apply still reads outgoing_ when one mix interrupts
        // another.
        Pose now;
        apply(now);
        outgoing_ = std::move(now);
        mixLeft_ = data_->mixTime;
    }
    end(number);
    Track& track = tracks_[number];
    track = {.playing = entry, .queue = std::move(track.queue)};
}

void AnimationState::advance(int number, double seconds) {
    Track& track = tracks_[number];
    // Splits the step where a queued animation begins. With the clock at 0.9, a step of 0.3 and a
    // delay of 1, the old animation plays to 1 and the next one gets the remaining 0.2. A delay
    // that has already passed costs no time.
    while (!track.queue.empty() && track.time + seconds >= track.queue.front().delay) {
        const Entry next = track.queue.front();
        track.queue.pop_front();
        const double wait = std::max(next.delay - track.time, 0.0);
        play(number, std::max<double>(track.time, next.delay));
        start(number, next);
        seconds -= wait;
    }
    if (track.hasEnded) return;
    play(number, track.time + seconds);
    // With something queued, a finished animation holds its last frame without ending; start ends
    // it when the next takes over.
    if (!track.playing.loop && track.queue.empty() && track.time >= track.playing.animation->length) end(number);
}

void AnimationState::play(int number, double until) {
    Track& track = tracks_[number];
    const Animation& animation = *track.playing.animation;
    const double length = animation.length;
    // The window excludes its start and includes its end, so a moment on the border of two steps
    // is reported once. The first step includes its start too, or an event at time 0 would be
    // lost.
    const auto isReached = [&](double time) { return (time > track.time || !track.hasMoved) && time <= until; };

    const double lastPass = track.playing.loop ? std::floor(until / length) : 0;
    // A step may cover several passes. With a length of 2, going from 1.5 to 4.5 visits passes 0
    // to 2: it completes at 2 and 4, and an event at 0.25 fires at 2.25 and 4.25.
    for (double pass = track.playing.loop ? std::floor(track.time / length) : 0; pass <= lastPass; ++pass) {
        for (const Animation::Event& event : animation.events)
            if (isReached(pass * length + event.time)) notices_.push_back({Notice::Kind::Event, number, event.name});
        if (isReached((pass + 1) * length)) notices_.push_back({Notice::Kind::Complete, number, {}});
    }
    track.time = until;
    track.hasMoved = true;
}

void AnimationState::end(int number) {
    if (!current(number)) return;
    tracks_[number].hasEnded = true;
    notices_.push_back({Notice::Kind::End, number, {}});
}

void AnimationState::notify() {
    const Lifetime self = lifetime();
    // The list is taken out first, since a handler may start an animation and so call notify
    // again; that inner call delivers its own notices before the rest of these. A handler may also
    // destroy this object, hence the check before each notice.
    for (const Notice& notice : std::exchange(notices_, {})) {
        if (!self.isAlive()) return;
        switch (notice.kind) {
            case Notice::Kind::Event: onEvent(notice.track, notice.event); break;
            case Notice::Kind::Complete: onComplete(notice.track); break;
            case Notice::Kind::End: onEnd(notice.track); break;
        }
    }
}

}  // namespace velmora
