#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/graphics/Texture.h"

namespace velmora {

/// A picture or glyph rendered at one resolution.
struct Raster {
    /// Pixels per design unit.
    float density = 1;
    /// Empty until rendered, and again once the atlas has dropped it. A picture large enough for a texture of its own
    /// gives them up as soon as they are on their way to that texture, which then holds the only copy.
    Pixels pixels;
    /// Of the pixels, even once given up.
    int width = 0, height = 0;
    /// For a picture large enough for a texture of its own, painted on a worker thread: in place of the pixels, the
    /// copy inside a rim of one pixel that the atlas would make of them for that texture, made on the worker too.
    Pixels withRim;
    /// For a glyph: from the pen to its bottom left corner, in pixels.
    Vec2 offset;

    TextureRegion region;
    std::shared_ptr<Texture> texture;
    std::uint64_t lastDrawn = 0;

    bool isRendered() const { return !pixels.empty() || texture; }
};

/// The pixels per design unit at which to render something that is shown at `scale` times its natural size. There are
/// only a few steps, so that a growing or shrinking thing is not rendered anew in every frame.
float rasterDensity(float scale);

/// The rasters of one picture or glyph.
class RasterSet {
public:
    const std::shared_ptr<Raster>& at(float density);
    /// Forgets all but those drawn last, in the same frame, and gives their area in pixels if they are still
    /// rendered, which the atlas keeps only for what has been drawn lately; else 0. A picture shown at two sizes at
    /// once, such as a figure's parts on a podium and in a list, keeps both; one that an animation has shown at ever
    /// other sizes keeps only the last.
    int keepLatest();

private:
    std::vector<std::shared_ptr<Raster>> rasters_;
};

/// Packs whatever is drawn onto a few shared textures, so that sprites and text batch together, and forgets what has
/// not been drawn for a while. Large pictures get a texture of their own.
class Atlas {
public:
    static constexpr int kPageSize = 2048;
    /// How many drawn frames a raster is kept without being used.
    static constexpr std::uint64_t kIdleFrames = 900;

    static Atlas& instance();
    /// Whether pixels of that size go to a texture of their own rather than to a shared page.
    static bool needsOwnTexture(int width, int height);

    /// Regions handed out before this call are void.
    void beginFrame();

    const TextureRegion& regionOf(const std::shared_ptr<Raster>& raster) {
        raster->lastDrawn = frame_;
        if (!raster->texture) place(raster);
        return raster->region;
    }

    int textureCount() const;

private:
    struct Shelf {
        int top, height, used;
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        std::vector<Shelf> shelves;

        bool tryPlace(Raster& raster);
    };

    void place(const std::shared_ptr<Raster>& raster);
    void dropRastersIdleFor(std::uint64_t frames);
    bool isWasteful() const;
    void clearPages();

    std::uint64_t frame_ = 0;
    float displayScale_ = 1;
    bool hasGrown_ = false;
    std::vector<Page> pages_;
    /// The textures of cleared pages, which new pages take before any is made.
    std::vector<std::shared_ptr<Texture>> sparePages_;
    std::uint64_t sparedAt_ = 0;
    std::vector<std::shared_ptr<Raster>> rasters_;
};

}  // namespace velmora
