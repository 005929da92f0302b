/*
 * Resizes, crops, mirrors, pads and blends bitmaps of premultiplied pixels. Resizing runs the same
 * one-way resampler twice, and since each run also swaps rows and columns, the second leaves the
 * bitmap upright again. Cropping goes through the blend, which does the clipping for both. Only
 * the blend changes its own bitmap; the other operations return a new one.
 */
#include "platform/engine/graphics/Pixels.h"

namespace velmora {
namespace {

struct Tap {
    int index;
    float weight;
};

/// For each target position, the source positions under a tent filter that widens as the bitmap shrinks.
std::vector<std::vector<Tap>> filterTaps(int sourceCount, int targetCount) {
    // Going from 4 to 2, step and radius are 2 and the first centre is 0.5, so positions -1 to 2
    // get the weights 0.25, 0.75, 0.75 and 0.25.
    const float step = float(sourceCount) / float(targetCount);
    const float radius = std::max(step, 1.f);
    std::vector<std::vector<Tap>> result(std::size_t(targetCount), std::vector<Tap>{});
    float center = step / 2 - 0.5f;
    for (std::vector<Tap>& taps : result) {
        float total = 0;
        for (int i = int(std::ceil(center - radius)); float(i) < center + radius; ++i) {
            // Positions beyond the ends count as the end pixel, which may therefore occur in
            // several taps.
            taps.push_back({std::clamp(i, 0, sourceCount - 1), 1 - std::abs(float(i) - center) / radius});
            total += taps.back().weight;
        }
        // Dividing by the total makes the weights add up to 1, so an even area keeps its colour.
        for (Tap& tap : taps)
            tap.weight /= total;
        center += step;
    }
    return result;
}

/// Resamples every row to `count` pixels and turns the rows into columns; done twice, it resizes both ways.
Pixels resampledAndTransposed(const Pixels& source, int count) {
    const auto taps = filterTaps(source.width(), count);
    const auto byte = [](float value) { return std::uint8_t(std::clamp(value + 0.5f, 0.f, 255.f)); };
    Pixels result(source.height(), count);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < count; ++x) {
            Color sum{0, 0, 0, 0};
            for (const Tap& tap : taps[std::size_t(x)]) {
                const Pixel& p = source.at(tap.index, y);
                // Since the colours are premultiplied, a transparent pixel brings no colour of its
                // own into the sum.
                sum = sum + Color{float(p.r), float(p.g), float(p.b), float(p.a)} * tap.weight;
            }
            result.at(y, x) = {byte(sum.r), byte(sum.g), byte(sum.b), byte(sum.a)};
        }
    }
    return result;
}

int scaled(int value, int fraction) {
    return (value * fraction + 127) / 255;
}

}  // namespace

Pixels Pixels::resized(int width, int height) const {
    if (empty()) return Pixels(width, height);
    if (width == width_ && height == height_) return *this;
    return resampledAndTransposed(resampledAndTransposed(*this, width), height);
}

Pixels Pixels::cropped(int left, int top, int width, int height) const {
    Pixels result(width, height);
    result.blend(*this, -left, -top);
    return result;
}

Pixels Pixels::mirrored() const {
    Pixels result = *this;
    for (int y = 0; y < height_; ++y)
        std::reverse(result.data() + y * width_, result.data() + (y + 1) * width_);
    return result;
}

Pixels Pixels::withRepeatedEdge() const {
    Pixels result(width_ + 2, height_ + 2);
    // Without pixels there is no row to repeat, and the result stays transparent.
    if (empty()) return result;
    for (int y = 0; y < result.height_; ++y) {
        // A bitmap 3 high gives its rows in the order 0, 0, 1, 2, 2.
        const Pixel* row = &at(0, std::clamp(y - 1, 0, height_ - 1));
        result.at(0, y) = row[0];
        std::copy_n(row, width_, &result.at(1, y));
        result.at(width_ + 1, y) = row[width_ - 1];
    }
    return result;
}

void Pixels::blend(const Pixels& layer, int left, int top, Color tint) {
    const Pixel factor = Pixel::from(tint);
    const int right = std::min(left + layer.width_, width_), bottom = std::min(top + layer.height_, height_);
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            const Pixel& over = layer.at(x - left, y - top);
            Pixel& under = at(x, y);
            // An opaque white pixel under a white tint of alpha 128 leaves 127 showing, so over
            // white it comes to 128 + 127 = 255.
            const int showing = 255 - scaled(over.a, factor.a);
            const auto channel = [showing](int upper, int upperFactor, int lower) {
                // The sum can pass 255 only where a colour exceeds its alpha; the cap then keeps
                // the byte from wrapping round.
                return std::uint8_t(std::min(scaled(upper, upperFactor) + scaled(lower, showing), 255));
            };
            under = {channel(over.r, factor.r, under.r), channel(over.g, factor.g, under.g),
                     channel(over.b, factor.b, under.b), channel(over.a, factor.a, under.a)};
        }
    }
}

}  // namespace velmora
