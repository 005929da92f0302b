#pragma once

#include <memory>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/engine/graphics/Pixels.h"

namespace velmora {

/// A sheet of pixels on the graphics device. The renderer creates it on first use and frees it when it is gone.
struct Texture : std::enable_shared_from_this<Texture> {
    struct Patch {
        int left, top;
        Pixels pixels;
    };

    Texture(int width, int height) : width(width), height(height) {}

    const int width, height;
    /// What the renderer has yet to upload.
    std::vector<Patch> patches;
};

/// Where a picture lies on a texture. Good for the frame being drawn only.
struct TextureRegion {
    Texture* texture = nullptr;
    Vec2 bottomLeft, topRight;

    /// The texture coordinate of a point of the picture: (0, 0) is its bottom left corner, (1, 1) its top right.
    Vec2 at(Vec2 fraction) const { return bottomLeft + (topRight - bottomLeft) * fraction; }
    TextureRegion part(const Rect& fractions) const { return {texture, at(fractions.min), at(fractions.max)}; }
};

}  // namespace velmora
