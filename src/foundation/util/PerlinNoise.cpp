/*
 * Makes repeatable noise on a line and in a plane, without tables or a seed, so the same place
 * always gives the same value. `hash` turns a cell number into a value, the smoothing functions
 * average it with its neighbours, interpolation fills in the places between cells, and
 * `sumOctaves` adds up ever finer layers.
 */
#include "foundation/util/PerlinNoise.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/base/Numbers.h"

namespace velmora {

namespace {

constexpr int kOctaves = 6;
// Cell numbers are x + 57 * y, so (57, 0) and (0, 1) share one value.
constexpr std::uint32_t kRowStride = 57;

/// Unsigned, because the arithmetic is meant to wrap.
float hash(std::uint32_t n) {
    n ^= n << 13;
    // The mask leaves 31 bits, and dividing by 2 to the 30th gives 0 to 2, so the result lies
    // between -1 and 1.
    const std::uint32_t mixed = (n * (n * n * 15731 + 789221) + 1376312589) & 0x7fffffff;
    return static_cast<float>(1.0 - mixed / 1073741824.0);
}

std::uint32_t cellAt(int x, int y) {
    return std::uint32_t(x) + std::uint32_t(y) * kRowStride;
}

float smoothInLine(std::uint32_t cell) {
    // The weights add up to 1, which keeps the result in the range of `hash`.
    return hash(cell + 1) * 0.25f + (hash(cell) * 0.5f + hash(cell - 1) * 0.25f);
}

float smoothInPlane(std::uint32_t cell) {
    const std::uint32_t below = cell - kRowStride, above = cell + kRowStride;
    const float sides = hash(cell - 1) + hash(cell + 1) + hash(below) + hash(above);
    const float corners = hash(below - 1) + hash(above - 1) + hash(below + 1) + hash(above + 1);
    // One centre at 1/4, four sides at 1/8 and four corners at 1/16 add up to 1 as well.
    return hash(cell) * 0.25f + (sides * 0.125f + corners * 0.0625f);
}

template <class Sample>
float sumOctaves(float persistence, Sample sampleAtFrequency) {
    // Frequencies run from 1 to 32 while the weights shrink by `persistence`. The sum is not
    // scaled back: with 0.8 the weights add up to about 3.69, with 0.4 to about 1.66, and the
    // result can reach that far on either side of 0.
    float sum = 0;
    for (int octave = 0; octave < kOctaves; ++octave)
        sum += std::pow(persistence, float(octave)) * sampleAtFrequency(float(1 << octave));
    return sum;
}

}  // namespace

float PerlinNoise1D::noise(int x) {
    return hash(cellAt(x, 0));
}

float PerlinNoise1D::smoothNoise(int x) {
    return smoothInLine(cellAt(x, 0));
}

float PerlinNoise1D::Cosine_Interpolate(float a, float b, float x) {
    // The weight goes from 0 to 1 and is flat at both ends, so neighbouring stretches join without
    // a kink. At 0.5 it is one half.
    const float weight = (1 - std::cos(x * std::numbers::pi_v<float>)) * 0.5f;
    return weight * b + (1 - weight) * a;
}

float PerlinNoise1D::InterpolateNoise(float x) {
    const std::uint32_t cell = cellAt(castToInt(x), 0);
    // At 2.25 this blends points 2 and 3, with a weight of about 0.15 for point 3.
    return Cosine_Interpolate(smoothInLine(cell), smoothInLine(cell + 1), x - std::trunc(x));
}

float PerlinNoise1D::genPerlinNoise(float x) {
    return sumOctaves(0.8f, [x](float frequency) { return InterpolateNoise(frequency * x); });
}

float PerLinNoise2D::noise(int x, int y) {
    return hash(cellAt(x, y));
}

float PerLinNoise2D::smoothNoise(int x, int y) {
    return smoothInPlane(cellAt(x, y));
}

float PerLinNoise2D::interpolate(float x, float y) {
    constexpr auto blend = PerlinNoise1D::Cosine_Interpolate;
    const std::uint32_t cell = cellAt(castToInt(x), castToInt(y));
    const float acrossX = x - std::trunc(x), acrossY = y - std::trunc(y);
    const float left = blend(smoothInPlane(cell), smoothInPlane(cell + kRowStride), acrossX);
    const float right = blend(smoothInPlane(cell + 1), smoothInPlane(cell + 1 + kRowStride), acrossY);
    return blend(left, right, std::sqrt(std::abs(acrossX * acrossY)));
}

float PerLinNoise2D::genPerlinNoise(float x, float y) {
    return sumOctaves(0.4f, [x, y](float frequency) { return interpolate(frequency * x, frequency * y); });
}

}  // namespace velmora
