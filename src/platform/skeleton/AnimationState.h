#pragma once

#include <deque>
#include <map>

#include "platform/base/Callback.h"
#include "platform/skeleton/SkeletonData.h"

namespace velmora {

/// Plays a skeleton's animations on numbered tracks; a higher track overrides what a lower one moves. An animation
/// that has ended holds its last frame until the track gets another.
///
/// Handlers run once the state is in order again, so they may start animations, remove themselves or destroy it.
class AnimationState : public Tracked {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    /// Starts it now and drops the track's queue. Throws `KeyError` for an animation that the skeleton lacks.
    void setAnimation(int track, std::string_view name, bool loop);
    /// Starts it `delay` seconds after the animation before it started. With a delay of 0 or less it starts that long
    /// after the other's first pass is over; on a track where nothing plays, now.
    void addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void clearTrack(int track);

    /// What plays on the track; null when nothing does, or it has ended.
    const Animation* current(int track) const;
    bool isLooping(int track) const;

    void update(float seconds);
    /// Plays backwards, without events and no further than the start.
    void rewind(float seconds);
    void apply(Pose& pose) const;

    void clearHandlers();

    /// Each is given the track. An animation completes at the end of every pass, and ends when its only pass is over
    /// or another takes its place.
    CallbackList<int> onComplete, onEnd;
    CallbackList<int, const std::string&> onEvent;

private:
    struct Entry {
        const Animation* animation = nullptr;
        bool loop = false;
        float delay = 0;
    };
    struct Track {
        Entry playing;
        double time = 0;
        bool hasMoved = false;
        bool hasEnded = false;
        std::deque<Entry> queue;
    };
    struct Notice {
        enum class Kind { Event, Complete, End } kind;
        int track;
        std::string event;
    };

    const Animation& require(std::string_view name) const;
    void start(int number, Entry entry);
    void advance(int number, double seconds);
    void play(int number, double until);
    void end(int number);
    void notify();

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, Track> tracks_;
    std::vector<Notice> notices_;
    Pose setup_;
    /// Where the skeleton stood when an animation was last replaced, and the seconds for which that still shows.
    Pose outgoing_;
    float mixLeft_ = 0;
};

}  // namespace velmora
