#pragma once

#include <cstdint>
#include <random>

namespace velmora {

/// MT19937 with the game's own scaling. Library distributions differ between machines; these draws never do.
/// Every call takes exactly one output.
class MersenneTwister {
public:
    explicit MersenneTwister(std::uint32_t seed = std::mt19937::default_seed) : engine_(seed) {}

    void reseed(std::uint32_t seed) { engine_.seed(seed); }

    std::uint32_t next() { return std::uint32_t(engine_()); }
    /// From 0 to 1, both possible.
    double nextUnit() { return next() / double(UINT32_MAX); }
    /// From 0 to `range` - 1.
    int nextBelow(int range) { return int(range * 0x1p-32 * next()); }

private:
    std::mt19937 engine_;
};

}  // namespace velmora
