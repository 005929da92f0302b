/*
 * Connects coroutines to the frame loop. A started routine has one `RoutineState`, which its
 * nested routines share; a `Wait` stores there which frame to resume and when, and `advance`
 * resumes it. A nested routine that finishes hands control straight back to its caller.
 */
#include "platform/engine/Routine.h"

#include "platform/base/Log.h"
#include "platform/engine/RoutineState.h"
#include "platform/engine/Time.h"

namespace velmora {
namespace {

/// Frame times are rounded, so a wait of exactly so many frames must not miss by a hair.
constexpr double kTimeTolerance = 1e-5;

Wait waitOn(double (*now)(), float duration) {
    // The end is fixed when the wait is made, not when it is awaited.
    return Wait([now, end = now() + duration - kTimeTolerance] { return now() >= end; });
}

}  // namespace

Routine::Frame Routine::await_suspend(Frame caller) {
    // Passes on the shared state, so that a wait inside the nested routine can register itself.
    // Returning the frame runs it at once.
    frame_.promise().state = caller.promise().state;
    frame_.promise().caller = caller;
    return frame_;
}

void Routine::await_resume() const {
    // An exception in a nested routine goes on in the one that awaits it.
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

void Wait::await_suspend(Routine::Frame waiting) {
    RoutineState& state = *waiting.promise().state;
    state.waiting = waiting;
    state.waitIsOver = isOver_;
    state.waitingSinceFrame = Time::frameCount();
}

Wait nextFrame() {
    return Wait([] { return true; });
}

Wait seconds(float duration) {
    return waitOn(&Time::now, duration);
}

Wait unscaledSeconds(float duration) {
    return waitOn(&Time::unscaledNow, duration);
}

Wait until(std::function<bool()> condition) {
    return Wait(std::move(condition), true);
}

bool RoutineHandle::isRunning() const {
    const auto state = state_.lock();
    return state && !state->ended;
}

void RoutineHandle::stop() const {
    if (const auto state = state_.lock()) state->ended = true;
}

Wait RoutineHandle::operator co_await() const {
    return until([handle = *this] { return !handle.isRunning(); });
}

RoutineState::RoutineState(Routine started, Component& host)
    : routine(std::move(started)), host(&host), waiting(routine.frame_) {
    // The frame keeps this address, so a state must not move once it is made. `waitIsOver` is
    // still empty, which lets the first `advance` run without a wait.
    routine.frame_.promise().state = this;
}

void RoutineState::advance() {
    const bool healthy = log::guarded([this] {
        if (waitIsOver && (Time::frameCount() == waitingSinceFrame || !waitIsOver())) return;
        waiting.resume();
        // Rethrows what the outermost routine left behind, so that `guarded` logs it. A condition
        // that throws ends the routine in the same way.
        if (routine.frame_.done()) routine.await_resume();
    });
    if (!healthy || routine.frame_.done()) ended = true;
}

}  // namespace velmora
