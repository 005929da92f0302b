/*
 * Draws numbers from one generator that is seeded on first use and shared by all callers.
 */
#include "platform/engine/DisplayRandom.h"

#include <cstdint>
#include <random>

namespace velmora::displayRandom {
namespace {

constexpr int kFloatBits = 24;

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

}  // namespace

void seed(unsigned value) {
    generator().seed(value);
}

float value() {
    // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216 and never rounds
    // up to 1.
    return float(generator()() >> (32 - kFloatBits)) / float(1 << kFloatBits);
}

float range(float from, float to) {
    return from + (to - from) * value();
}

int range(int from, int to) {
    // Widened first, since `to - from` can overflow an int.
    return int(from + std::int64_t(double(std::int64_t(to) - from) * value()));
}

}  // namespace velmora::displayRandom
