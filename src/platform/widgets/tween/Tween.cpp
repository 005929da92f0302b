/*
 * Moves a tween on by a frame's time and shows the result. An update spends time on the delay
 * first, adds the rest to the progress as a share of `duration`, and goes through `jumpTo`, which
 * applies the ease, then the curve, then the subclass's `apply`.
 */
#include "platform/widgets/tween/Tween.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/Time.h"

namespace velmora {
namespace {

/// Keeps rounding from costing a frame: thirty steps of a thirtieth make a whole.
constexpr float kRoundingSlack = 1e-4f;

}  // namespace

void Tween::play(bool forwards) {
    isForwards_ = forwards;
    // Only a stopped tween waits out its delay again; turning a running one around does not.
    if (!isEnabled()) waited_ = 0;
    setEnabled(true);
}

void Tween::restart() {
    // Sets the direction first, as `resetToBeginning` picks the end to jump to by it.
    playForward();
    resetToBeginning();
}

void Tween::resetToBeginning() {
    waited_ = 0;
    jumpTo(isForwards_ ? 0 : 1);
}

void Tween::launch(float seconds) {
    duration = seconds;
    repeat = TweenStyle::Once;
    curve = {};
    progress_ = waited_ = 0;
    isForwards_ = true;
    // Shown here because a disabled tween gets no update to show it.
    if (seconds <= 0) jumpTo(1);
    setEnabled(seconds > 0);
}

void Tween::jumpTo(float progress) {
    progress_ = progress;
    apply(curve.at(eased(ease, progress)));
}

/// What is left of this frame after the delay.
float Tween::takeSeconds() {
    const float frame = frameRate > 0 ? 1 / float(frameRate) : realTime ? Time::unscaledDelta() : Time::delta();
    // With a delay of 0.1, of which 0.08 has passed, a frame of 0.03 waits 0.02 and moves for
    // 0.01.
    const float waiting = std::clamp(delay - waited_, 0.f, frame);
    waited_ += waiting;
    return frame - waiting;
}

void Tween::onUpdate() {
    const float seconds = takeSeconds();
    if (seconds <= 0) return;
    // Counted from the end that it is playing from.
    float covered = (isForwards_ ? progress_ : 1 - progress_) + (duration > 0 ? seconds / duration : 1);
    const bool isFinished = repeat == TweenStyle::Once && covered >= 1 - kRoundingSlack;
    if (isFinished) {
        covered = 1;
        setEnabled(false);
    } else if (covered >= 1) {
        // The excess carries over, so laps keep their pace: 1.2 becomes 0.2, and a ping-pong going
        // forwards turns and stands at 0.8.
        covered -= std::floor(covered);
        if (repeat == TweenStyle::PingPong) isForwards_ = !isForwards_;
    }
    jumpTo(isForwards_ ? covered : 1 - covered);
    // Comes last, since a handler may launch the tween again and a later `jumpTo` would overwrite
    // its start.
    if (isFinished) onFinished();
}

void Tween::describe(Members<Tween>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, duration, delay, repeat, ease, frameRate, realTime);
    VELMORA_METHODS(members, playForward, playReverse, resetToBeginning, restart);
}

}  // namespace velmora
