#pragma once

#include <initializer_list>
#include <vector>

#include "platform/base/EnumNames.h"

namespace velmora {

enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    /// Arrives early and bounces to rest at the end: the way a pop-up comes in.
    BounceIn,
    /// The same bounces at the start.
    BounceOut,
    QuarticOut,
    ExponentialOut,
};
VELMORA_ENUM_NAMES(Ease, Linear, In, Out, InOut, BounceIn, BounceOut, QuarticOut, ExponentialOut);

/// How far along a motion is after the share `time` of its duration. Exactly 0 at the start and exactly 1 at the end.
float eased(Ease ease, float time);

/// A motion drawn by hand: it comes to rest at each key and is smooth in between. Values may overshoot.
class KeyedCurve {
public:
    struct Key {
        float time, value;
    };

    /// Without keys the curve is a straight line.
    KeyedCurve() = default;
    KeyedCurve(std::initializer_list<Key> keys);

    float at(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace velmora
