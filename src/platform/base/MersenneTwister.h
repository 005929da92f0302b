#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace velmora {

/// MT19937 with the game's own scaling. Library distributions differ between machines; these draws never do.
/// Every call takes exactly one output.
class MersenneTwister {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489;

    explicit MersenneTwister(std::uint32_t seed = kDefaultSeed) { reseed(seed); }

    void reseed(std::uint32_t seed);

    /// Each word of the state is twisted as it is drawn. Twisting them one by one in their order reads the same
    /// words, new or old, as twisting the whole block at once, so the outputs are the generator's, and no work is
    /// done for the words of a block that are never drawn.
    std::uint32_t next() {
        const std::size_t at = next_;
        const std::size_t after = at + 1 == kWords ? 0 : at + 1;
        const std::size_t far = at < kWords - kShift ? at + kShift : at + kShift - kWords;
        const std::uint32_t joined = (state_[at] & kUpper) | (state_[after] & ~kUpper);
        std::uint32_t word = state_[far] ^ (joined >> 1) ^ ((joined & 1u) ? kTwist : 0u);
        state_[at] = word;
        next_ = after;
        word ^= word >> 11;
        word ^= (word << 7) & 0x9d2c5680u;
        word ^= (word << 15) & 0xefc60000u;
        return word ^ (word >> 18);
    }
    /// From 0 to 1, both possible.
    double nextUnit() { return next() / double(UINT32_MAX); }
    /// From 0 to `range` - 1.
    int nextBelow(int range) { return int(range * 0x1p-32 * next()); }

private:
    static constexpr std::size_t kWords = 624, kShift = 397;
    static constexpr std::uint32_t kUpper = 0x80000000u, kTwist = 0x9908b0dfu;

    std::array<std::uint32_t, kWords> state_;
    std::size_t next_ = 0;
};

inline void MersenneTwister::reseed(std::uint32_t seed) {
    state_[0] = seed;
    // Each word needs the one before it, so only the loop's own count can be saved.
#pragma GCC unroll 8
    for (std::uint32_t i = 1; i < kWords; ++i)
        state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
    next_ = 0;
}

}  // namespace velmora
