/*
 * Maps the share of time gone by to the share of a motion done. `eased` settles both ends itself
 * and picks a formula for what lies between; `KeyedCurve` interpolates between keys sorted by
 * time, using the same `smoothStep` as `Ease::InOut`.
 */
#include "platform/widgets/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/Geometry.h"

namespace velmora {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

// The slope is 0 at both 0 and 1, which is what brings a curve to rest at its keys.
float smoothStep(float time) {
    return time * time * (3 - 2 * time);
}

/// A ball dropped at time 0: one fall and three ever lower hops, all under the same gravity.
float bounce(float time) {
    constexpr float kFallsPerDuration = 2.75f;
    struct Hop {
        float peak, halfWidth;
    };
    // Each hop starts where the one before ends: at 1, 2 and 2.5, the last ending at 2.75. At
    // those edges the value is 1; at the peak at 1.5 it dips to 1 - 0.25 = 0.75.
    constexpr Hop kHops[] = {{0, 1}, {1.5f, 0.5f}, {2.25f, 0.25f}, {2.625f, 0.125f}};

    const float falls = time * kFallsPerDuration;
    for (const auto [peak, halfWidth] : kHops)
        if (falls <= peak + halfWidth) return 1 - halfWidth * halfWidth + (falls - peak) * (falls - peak);
    return 1;
}

}  // namespace

float eased(Ease ease, float time) {
    if (time <= 0) return 0;
    // Makes the end exact: the exponential alone would stop at 1 - 1/1024.
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return 1 - std::cos(time * kQuarterTurn);
        case Ease::Out: return std::sin(time * kQuarterTurn);
        case Ease::InOut: return smoothStep(time);
        case Ease::BounceIn: return bounce(time);
        case Ease::BounceOut: return 1 - bounce(1 - time);
        case Ease::QuarticOut: return 1 - std::pow(1 - time, 4.f);
        case Ease::ExponentialOut: return 1 - std::exp2(-10 * time);
    }
    return time;
}

KeyedCurve::KeyedCurve(std::initializer_list<Key> keys) : keys_(keys) {
    // Keys of equal time keep their order, and `at` gives the last of them at that very time.
    std::ranges::stable_sort(keys_, {}, &Key::time);
}

float KeyedCurve::at(float time) const {
    if (keys_.empty()) return time;
    // The first key later than `time`, so the divisor below is above 0. Outside the keys the
    // nearest value holds.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys_.end()) return previous.value;
    return mix(previous.value, next->value, smoothStep((time - previous.time) / (next->time - previous.time)));
}

}  // namespace velmora
