/*
 * Runs the strip as one coroutine that drains a queue of texts. `addMsg` fills the queue and
 * starts the coroutine if it is not running; `run` widens the strip, shows the texts and narrows
 * it again.
 */
#include "common/banners/BroadCastVL.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/tween/Tweens.h"

namespace velmora {
namespace {

constexpr float kStripWidth = 750, kStripSeconds = 0.4f;
constexpr float kOffStrip = 900;

struct Pace {
    float travel, pause;
};
constexpr Pace kCalm{4, 4}, kRushed{1, 2};
/// With more texts than this waiting, they are rushed.
constexpr std::size_t kCalmBacklog = 8;

// Holds the tween by reference, so the tween has to outlive the wait.
Wait finishOf(const Tween& tween) {
    return until([&tween] { return !tween.isEnabled(); });
}

}  // namespace

void BroadCastVL::addMsg(std::string msg) {
    msgs.push_back(std::move(msg));
    object().setActive(true);
    if (!running_.isRunning()) running_ = startRoutine(run());
}

Routine BroadCastVL::run() {
    // The outer loop catches a text that arrives during the 0.4 seconds of closing: the strip
    // opens again instead of leaving it in the queue.
    while (!msgs.empty()) {
        co_await resizeStrip(kStripWidth);
        while (!msgs.empty())
            co_await showNext();
        co_await resizeStrip(0);
    }
    object().setActive(false);
}

Routine BroadCastVL::resizeStrip(float width) {
    hide("Label_content");
    co_await finishOf(TweenWidth::begin(object("Sprite_back"), kStripSeconds, width));
}

Routine BroadCastVL::showNext() {
    SceneObject& line = object("Label_content");
    label("Label_content").setText("[b]" + msgs.front() + "[-]");
    msgs.pop_front();
    // Counted without the text now shown. With 9 behind it, it takes 1 + 2 + 1 = 4 seconds; with
    // 8, 4 + 4 + 4 = 12.
    const Pace pace = msgs.size() > kCalmBacklog ? kRushed : kCalm;

    line.setLocalPosition({kOffStrip, 0, 0});
    line.setActive(true);
    co_await finishOf(TweenPosition::begin(line, pace.travel, {}));
    co_await unscaledSeconds(pace.pause);
    co_await finishOf(TweenPosition::begin(line, pace.travel, {-kOffStrip, 0, 0}));
}

}  // namespace velmora
