#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/MersenneTwister.h"

namespace velmora {

/// The one generator of a fight. Every draw shifts all later ones, so take one per statement and only by the rules.
class FightRandom {
public:
    explicit FightRandom(int seed);
    ~FightRandom();
    FightRandom(const FightRandom&) = delete;
    FightRandom& operator=(const FightRandom&) = delete;

    /// The newest fight's, for scripts that draw without a fighter at hand; outside fights, one seeded by the clock.
    static FightRandom& current();

    int seed() const { return seed_; }
    void reseed(int seed);

    /// From 0 to 1, both possible.
    float unit() { return float(main_.next() * (1.0 / UINT32_MAX)); }
    /// From 0 to `range` - 1, and 0 for a range of 0.
    int below(int range) { return main_.nextBelow(range); }
    /// Like `below`, from a second sequence that leaves the main one where it is. It starts where the main one did at
    /// the last seeding, and is seeded only when it is first drawn from, as most fights never draw from it.
    int asideBelow(int range) {
        if (!aside_) aside_.emplace(std::uint32_t(seed_));
        return aside_->nextBelow(range);
    }

private:
    int seed_;
    MersenneTwister main_;
    std::optional<MersenneTwister> aside_;
};

}  // namespace velmora
