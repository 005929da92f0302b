/*
 * Keeps one process-wide record of frame time, which `beginFrame` advances from the current clock.
 * The frame values stand still between those calls, whereas `realtime` and `wallTime` ask the
 * clock each time.
 */
#include "platform/engine/Time.h"

#include <algorithm>

#include "platform/base/Members.h"

namespace velmora {
namespace {

using Seconds = std::chrono::duration<double>;

// `clock` must stay declared before `clockAtStart`, which reads it during initialisation.
struct State {
    std::shared_ptr<const Clock> clock = std::make_shared<MachineClock>();
    double clockAtStart = clock->seconds();
    double now = 0, unscaledNow = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    int frameCount = 0;
};

State& state() {
    static State* const instance = new State;  // outlives every static object
    return *instance;
}

}  // namespace

double MachineClock::seconds() const {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Clock::WallTime MachineClock::wallTime() const {
    return std::chrono::system_clock::now();
}

Clock::WallTime ManualClock::wallTime() const {
    return start_ + std::chrono::round<WallTime::duration>(Seconds(seconds_));
}

void Time::useClock(std::shared_ptr<const Clock> clock) {
    // Shifts the start so that `realtime` carries on from the current frame: at 12 seconds, a new
    // clock reading 100 gives a start of 88. The clock must not be null, and is read before it is
    // moved from.
    state().clockAtStart = clock->seconds() - state().unscaledNow;
    state().clock = std::move(clock);
}

float Time::delta() {
    return state().delta;
}

float Time::unscaledDelta() {
    return state().unscaledDelta;
}

double Time::now() {
    return state().now;
}

double Time::unscaledNow() {
    return state().unscaledNow;
}

int Time::frameCount() {
    return state().frameCount;
}

float Time::scale() {
    return state().scale;
}

void Time::setScale(float scale) {
    // A negative scale becomes 0, so scaled time can stop but not run backwards.
    state().scale = std::max(0.0f, scale);
}

double Time::realtime() {
    return state().clock->seconds() - state().clockAtStart;
}

Clock::WallTime Time::wallTime() {
    return state().clock->wallTime();
}

void Time::beginFrame() {
    State& time = state();
    const double elapsed = realtime() - time.unscaledNow;
    // The stall limit applies before the scale. A 2 second stall at scale 0.5 adds about 0.167 to
    // `now`, but the full 2 to `unscaledNow`.
    const double scaled = std::min<double>(elapsed, kLongestFrame) * time.scale;
    time.unscaledDelta = float(elapsed);
    time.unscaledNow += elapsed;
    time.delta = float(scaled);
    time.now += scaled;
    ++time.frameCount;
}

void Time::describe(Members<Time>& members) {
    members.property("scale", &Time::scale, &Time::setScale);
    VELMORA_GETTERS(members, delta, unscaledDelta, now, unscaledNow, frameCount, realtime);
}

}  // namespace velmora
