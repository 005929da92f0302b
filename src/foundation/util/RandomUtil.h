#pragma once

#include <cstdint>

namespace velmora::RandomUtil {

// Random numbers outside fights, which have a generator of their own.

/// From 0 to 1, both possible.
float rand();
/// From 0 to `range` - 1.
int rand(int range);
/// Reseeds `rand`, which starts from the device's clock.
void MTseed(std::uint32_t value);

/// Drawn from the display's generator, for decoration.
float range(float min, float max);
int seed();
void setSeed(int value);

}  // namespace velmora::RandomUtil
