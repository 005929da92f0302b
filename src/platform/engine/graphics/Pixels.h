#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Geometry.h"

namespace velmora {

/// A colour whose red, green and blue are already multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel from(Color color) {
        const auto byte = [](float value) { return std::uint8_t(value > 0 ? std::min(value, 1.f) * 255 + 0.5f : 0); };
        const float alpha = std::clamp(color.a, 0.f, 1.f);
        return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha)};
    }
    bool operator==(const Pixel&) const = default;
};

/// A bitmap. Unlike design space, its rows run from the top down.
class Pixels {
public:
    Pixels() = default;
    Pixels(int width, int height, Pixel fill = {})
        : width_(width), height_(height), data_(std::size_t(width) * std::size_t(height), fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return data_.empty(); }
    Pixel& at(int x, int y) { return data_[std::size_t(y * width_ + x)]; }
    const Pixel& at(int x, int y) const { return data_[std::size_t(y * width_ + x)]; }
    Pixel* data() { return data_.data(); }
    const Pixel* data() const { return data_.data(); }

    Pixels resized(int width, int height) const;
    /// Any rectangle; where it reaches beyond this bitmap it is transparent.
    Pixels cropped(int left, int top, int width, int height) const;
    /// With left and right exchanged.
    Pixels mirrored() const;
    /// With the outermost pixels repeated once all round, so that filtering picks up nothing from a neighbour.
    Pixels withRepeatedEdge() const;
    /// Lays `layer` over this bitmap.
    void blend(const Pixels& layer, int left, int top, Color tint = {});

private:
    int width_ = 0, height_ = 0;
    std::vector<Pixel> data_;
};

}  // namespace velmora
