/*
 * Collects a frame's triangles as one array of vertices, one of indices and a list of batches that
 * refer to both. Quads, pictures and glyphs all end in addTriangles, which has batchFor choose a
 * batch and then appends to the arrays. Only the last batch ever grows, so merging cannot change
 * what lies in front of what. The style setters act only on what is added after them.
 */
#include "platform/engine/graphics/DrawList.h"

#include <utility>

#include "platform/base/Errors.h"
#include "platform/engine/graphics/Display.h"
#include "platform/engine/graphics/Font.h"
#include "platform/engine/graphics/Image.h"

namespace velmora {
namespace {

// Indices have 16 bits and count from the batch's first vertex, so they reach vertices 0 to 65535.
constexpr std::size_t kMaxBatchVertices = 1 << 16;
constexpr std::array<std::uint16_t, 6> kQuadIndices{0, 1, 2, 2, 3, 0};

std::array<Vertex, 4> cornersOf(const TextureRegion& region, const Rect& local, const Affine& toWorld, Color top,
                                Color bottom) {
    // Only one corner goes through the whole transform. The others are reached by adding the two
    // edges, turned and scaled but not shifted.
    const Vec2 corner = toWorld.point(local.min).xy();
    const Vec2 across = toWorld.xAxis.xy() * local.width(), up = toWorld.yAxis.xy() * local.height();
    return {{{corner, region.bottomLeft, bottom},
             {corner + up, {region.bottomLeft.x, region.topRight.y}, top},
             {corner + up + across, region.topRight, top},
             {corner + across, {region.topRight.x, region.bottomLeft.y}, bottom}}};
}

bool isPlainShift(const Affine& toWorld) {
    constexpr float kSlack = 1e-3f;
    return std::abs(toWorld.xAxis.x - 1) < kSlack && std::abs(toWorld.yAxis.y - 1) < kSlack;
}

/// Text is sharp only where its pixels fall on the window's.
Vec2 nearestWindowPixel(Vec2 world) {
    const Display& display = Display::instance();
    const Vec2 pixel = display.toWindow(world);
    // Adding 0.49 rather than a half sends exact halves down: 10.5 becomes 10, while 10.52 becomes
    // 11.
    return display.toWorld({std::floor(pixel.x + 0.49f), std::floor(pixel.y + 0.49f)});
}

}  // namespace

void DrawList::setClip(const std::optional<Clip>& clip) {
    // A change stays noted until batchFor looks at it, even if a later call sets the old value
    // again; batchFor then compares the values themselves.
    isStyleChanged_ |= clip != clip_;
    clip_ = clip;
}

void DrawList::setColorMatrix(const std::optional<ColorMatrix>& matrix) {
    isStyleChanged_ |= matrix != colorMatrix_;
    colorMatrix_ = matrix;
}

void DrawList::resetStyle() {
    setBlend(Blend::Normal);
    setClip({});
    setColorMatrix({});
    rimOffset_.reset();
}

void DrawList::addQuad(Texture* texture, const std::array<Vertex, 4>& corners) {
    addTriangles(texture, corners, kQuadIndices);
}

void DrawList::addQuad(const TextureRegion& region, const Rect& local, const Affine& toWorld, Color color) {
    addQuad(region.texture, cornersOf(region, local, toWorld, color, color));
}

void DrawList::addTriangles(Texture* texture, std::span<const Vertex> vertices,
                            std::span<const std::uint16_t> indices) {
    const bool isGlowInRim = rimOffset_ && blend_ == Blend::Additive;
    // A rim is black, and black light adds nothing, so additive shapes are left out of it. The
    // test for no indices must also come before the search for the greatest one, which needs at
    // least one.
    if (!texture || indices.empty() || isGlowInRim) return;
    if (vertices.size() > kMaxBatchVertices || std::ranges::max(indices) >= vertices.size())
        throw IndexError("a triangle names a vertex that it does not have");

    Batch& batch = batchFor(texture, vertices.size());
    // Taken before the new vertices are appended: if the batch starts at vertex 100 and the list
    // holds 108, the base is 8 and index 2 is stored as 10.
    const std::size_t base = vertices_.size() - batch.firstVertex;
    for (std::uint16_t index : indices)
        indices_.push_back(std::uint16_t(base + index));
    batch.indexCount += indices.size();

    const Vec2 offset = rimOffset_.value_or(Vec2{});
    for (const Vertex& vertex : vertices) {
        Pixel color = Pixel::from(rimOffset_ ? Color::black().withAlpha(vertex.color.a) : vertex.color);
        // With premultiplied colours, light that covers nothing is simply added: no draw call of its own.
        if (blend_ == Blend::Additive) color.a = 0;
        vertices_.push_back({vertex.position + offset, vertex.uv, color});
    }
}

void DrawList::addImage(const Image& image, const Rect& local, const Affine& toWorld, Color color) {
    // The axis that is stretched more decides: a picture of 100 by 50 shown at 200 by 50 asks for
    // scale 2.
    const float scale = std::max(toWorld.xAxis.xy().length() * std::abs(local.width()) / image.size().x,
                                 toWorld.yAxis.xy().length() * std::abs(local.height()) / image.size().y);
    addQuad(image.region(scale), local, toWorld, color);
}

void DrawList::addGlyph(const Glyph& glyph, Vec2 pen, const Affine& toWorld, Color top, Color bottom) {
    if (glyph.isBlank) return;
    const bool isUnscaled = isPlainShift(toWorld);
    const auto& raster = Font::instance().raster(glyph, isUnscaled ? 1 : magnification(toWorld));
    if (raster->pixels.empty()) return;

    const Vec2 corner = raster->offset / raster->density;
    // Read before regionOf is called, because placing a raster in a texture of its own empties its
    // pixels.
    const Vec2 size = Vec2{float(raster->pixels.width()), float(raster->pixels.height())} / raster->density;
    const auto colorAt = [&](float y) {
        // 0 at the ascent and 1 a full font size below it, so a point 5 under the ascent at size
        // 20 gets 0.25. Parts that reach beyond the line are clamped to its end colours.
        const float belowTop = (Font::ascent(glyph.style.size) - y) / float(glyph.style.size);
        const Color color = top == bottom ? top : mix(top, bottom, std::clamp(belowTop, 0.f, 1.f));
        // Pictograms bring their own colours, so only the opacity is applied to them.
        return glyph.isPictogram ? Color::white().withAlpha(color.a) : color;
    };

    Affine fromPen = toWorld;
    // The raster's offset is in whole pixels, so snapping the pen is enough to align the whole
    // glyph.
    fromPen.origin = isUnscaled ? nearestWindowPixel(toWorld.point(pen).xy()) : toWorld.point(pen);
    const TextureRegion& region = Atlas::instance().regionOf(raster);
    addQuad(region.texture,
            cornersOf(region, {corner, corner + size}, fromPen, colorAt(corner.y + size.y), colorAt(corner.y)));
}

void DrawList::clear() {
    resetStyle();
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

DrawList::Batch& DrawList::batchFor(Texture* texture, std::size_t vertexCount) {
    const bool mayDiffer = std::exchange(isStyleChanged_, false);
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        // With no change noted since the last call, the last batch is known to have the present
        // style, and the costlier comparison is skipped.
        const bool hasSameStyle = !mayDiffer || (last.clip == clip_ && last.colorMatrix == colorMatrix_);
        const bool hasRoom = vertices_.size() - last.firstVertex + vertexCount <= kMaxBatchVertices;
        if (last.texture == texture && hasSameStyle && hasRoom) return last;
    }
    return batches_.emplace_back(Batch{texture, clip_, colorMatrix_, vertices_.size(), indices_.size(), 0});
}

}  // namespace velmora
