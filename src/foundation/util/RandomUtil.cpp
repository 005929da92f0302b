/*
 * Serves random numbers from two separate sources: a Mersenne Twister held here, which MTseed
 * restarts, and the display's generator, reached through range and setSeed.
 */
#include "foundation/util/RandomUtil.h"

#include "platform/base/DateTime.h"
#include "platform/base/MersenneTwister.h"
#include "platform/engine/DisplayRandom.h"

namespace velmora::RandomUtil {

namespace {

MersenneTwister& generator() {
    static MersenneTwister mt(static_cast<std::uint32_t>(DateTime::now().ticks()));
    return mt;
}

// The last value given to setSeed, 0 until then; seed() reads it back.
int displaySeed = 0;

}  // namespace

float rand() {
    return static_cast<float>(generator().nextUnit());
}

int rand(int range) {
    return generator().nextBelow(range);
}

void MTseed(std::uint32_t value) {
    generator().reseed(value);
}

float range(float min, float max) {
    return displayRandom::range(min, max);
}

int seed() {
    return displaySeed;
}

void setSeed(int value) {
    displaySeed = value;
    displayRandom::seed(static_cast<unsigned>(value));
}

}  // namespace velmora::RandomUtil
