#pragma once

namespace velmora {

/// Value noise that is the same on every device. The hashes lie in (-1, 1].
struct PerlinNoise1D {
    static float noise(int x);
    static float smoothNoise(int x);
    static float Cosine_Interpolate(float a, float b, float x);
    static float InterpolateNoise(float x);
    static float genPerlinNoise(float x);
};

struct PerLinNoise2D {
    static float noise(int x, int y);
    static float smoothNoise(int x, int y);
    static float interpolate(float x, float y);
    static float genPerlinNoise(float x, float y);
};

}  // namespace velmora
