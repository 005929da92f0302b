#pragma once

// Randomness for what is only shown. The rules of a fight have their own generator and never draw from this one.
namespace velmora::displayRandom {

/// It starts from a different seed in every run.
void seed(unsigned value);
/// From 0 up to, but not including, 1.
float value();
float range(float from, float to);
/// `from` is included and `to` is not; equal bounds give `from`.
int range(int from, int to);

}  // namespace velmora::displayRandom
