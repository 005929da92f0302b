#pragma once

#include <vector>

#include "foundation/json/JsonData.h"
#include "foundation/records/Segment.h"
#include "platform/base/Callback.h"
#include "screen/View.h"

namespace velmora {

/// The forge game's bar: a marker runs to and fro over coloured stretches until the player stops it, slows down, and
/// reports the kind of stretch that it halts on.
class BarGame : public View {
public:
    /// Lays the stretches out and sets the marker running from the left.
    void initGame(const JsonData& conf);
    /// Lays the stretches out with the marker at rest on the left, for the player to see before the turn starts.
    void showGame(const JsonData& conf) {
        initGame(conf);
        isgameing = false;
    }
    /// Slows the marker down; `cb` gets the kind of stretch that it halts on, once.
    void stop(CallbackOf<int> cb);
    bool isRunning() const { return isgameing; }
    void startGame() { isgameing = true; }

    /// One frame of `dt` seconds: what the per-frame step does.
    void advance(float dt);
    float markerX() const;
    const std::vector<segment>& segments() const { return segs; }

    float currentSpeed = 0;
    float deceleration = 0;
    float max = 0;
    bool isgameing = false;
    bool isStoping = false;
    bool isright = true;

protected:
    void onUpdate() override;

private:
    JsonData _conf;
    CallbackOf<int> _finishcb;
    std::vector<segment> segs;
};

}  // namespace velmora
