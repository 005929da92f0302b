#pragma once

#include <optional>

#include "platform/engine/Time.h"

namespace velmora {

/// A periodic timer in real seconds, for polling every frame. Missed periods are not made up.
class GameTimer {
public:
    explicit GameTimer(float period, float delay = 0) : period_(period), notBefore_(Time::realtime() + delay) {}

    /// True at the first poll after the delay, and then whenever a period has passed since it was last true.
    bool isTimePast() {
        const double now = Time::realtime();
        if (now < notBefore_ || (lastTick_ && now - *lastTick_ < period_)) return false;
        lastTick_ = now;
        return true;
    }

private:
    float period_;
    double notBefore_;
    std::optional<double> lastTick_;
};

/// A wait of `durtion` real seconds that began at the real time `span`. A duration of 0 means that there is none.
struct ActTime {
    double span = 0;
    float durtion = 0;

    bool isTimeout() const { return durtion != 0 && Time::realtime() - span > durtion; }
};

}  // namespace velmora
