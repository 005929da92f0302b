#pragma once

#include "platform/engine/Component.h"
#include "platform/widgets/tween/Easing.h"

namespace velmora {

enum class TweenStyle { Once, Loop, PingPong };
VELMORA_ENUM_NAMES(TweenStyle, Once, Loop, PingPong);

/// Changes something about its object over time. It plays while it is enabled, and disables itself at its end.
///
/// An object has one tween of each kind. Beginning it again makes it play once, forwards and without a curve; its
/// delay, ease, frame rate and handlers stay.
class Tween : public Component {
public:
    /// These go on from where it stands, after the delay.
    void playForward() { play(true); }
    void playReverse() { play(false); }
    /// Jumps to the end that it is playing from.
    void resetToBeginning();
    /// Plays forwards from the start.
    void restart();
    /// From 0 to 1, before easing.
    float progress() const { return progress_; }

    float duration = 1;
    float delay = 0;
    TweenStyle repeat = TweenStyle::Once;
    Ease ease = Ease::Linear;
    /// Applied after the ease.
    KeyedCurve curve;
    /// Above 0, each frame counts as 1 / rate seconds, however long it took.
    int frameRate = 0;
    /// False makes it follow the time scale.
    bool realTime = true;
    /// It is disabled by then, so a handler may start it again.
    CallbackList<> onFinished;

    static void describe(Members<Tween>& members);

protected:
    /// Shows the state that lies `amount` of the way along.
    virtual void apply(float amount) = 0;
    /// With no duration it jumps to the end at once, and runs no handlers.
    void launch(float seconds);

    void onStart() override { jumpTo(progress_); }
    void onUpdate() override;

private:
    void play(bool forwards);
    void jumpTo(float progress);
    float takeSeconds();

    float progress_ = 0;
    float waited_ = 0;
    bool isForwards_ = true;
};

}  // namespace velmora
