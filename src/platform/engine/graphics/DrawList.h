#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/graphics/Texture.h"

namespace velmora {

struct Glyph;
class Image;

struct Vertex {
    /// In the world.
    Vec2 position;
    /// From `TextureRegion::at`.
    Vec2 uv;
    Color color;
};

enum class Blend { Normal, Additive };

/// Each channel of a texel becomes the dot product of its row with the texel's (r, g, b, a), before the vertex colour.
struct ColorMatrix {
    std::array<float, 16> rows{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr ColorMatrix grey() {
        return {{.299f, .587f, .114f, 0, .299f, .587f, .114f, 0, .299f, .587f, .114f, 0, 0, 0, 0, 1}};
    }
    bool operator==(const ColorMatrix&) const = default;
};

/// Hides what lies outside a rectangle of the world, fading over `softness` units inside its edges.
struct Clip {
    Rect area;
    Vec2 softness;

    bool operator==(const Clip&) const = default;
};

/// How much `toWorld` enlarges things on the screen, along the axis where it does so most.
inline float magnification(const Affine& toWorld) {
    return std::max(toWorld.xAxis.xy().length(), toWorld.yAxis.xy().length());
}

/// The triangles of one frame, back to front, merged into as few draw calls as their textures, clips and colour
/// matrices allow. Both faces of a triangle show. Corners go bottom left, top left, top right, bottom right.
class DrawList {
public:
    struct PackedVertex {
        Vec2 position, uv;
        Pixel color;
    };
    /// One draw call. Its indices count from `firstVertex`.
    struct Batch {
        Texture* texture;
        std::optional<Clip> clip;
        std::optional<ColorMatrix> colorMatrix;
        std::size_t firstVertex, firstIndex, indexCount;
    };

    /// The three settings hold for what is added next. Each drawable starts with `resetStyle`.
    void setBlend(Blend blend) { blend_ = blend; }
    void setClip(const std::optional<Clip>& clip);
    void setColorMatrix(const std::optional<ColorMatrix>& matrix);
    void resetStyle();

    void addQuad(Texture* texture, const std::array<Vertex, 4>& corners);
    void addQuad(const TextureRegion& region, const Rect& local, const Affine& toWorld, Color color);
    void addTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    /// The whole picture stretched over `local`, at the resolution that calls for.
    void addImage(const Image& image, const Rect& local, const Affine& toWorld, Color color);
    /// `pen` is on the baseline. The colour runs from `bottom` to `top` over the height of the line.
    void addGlyph(const Glyph& glyph, Vec2 pen, const Affine& toWorld, Color top, Color bottom);

    /// Puts a dark rim of `width` world units under everything that `addShapes` adds. It is called several times.
    template <class AddShapes>
    void addOutlined(float width, AddShapes&& addShapes) {
        for (Vec2 direction : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
            rimOffset_ = direction * width;
            addShapes();
        }
        rimOffset_.reset();
        addShapes();
    }

    void clear();
    std::span<const PackedVertex> vertices() const { return vertices_; }
    std::span<const std::uint16_t> indices() const { return indices_; }
    std::span<const Batch> batches() const { return batches_; }

private:
    Batch& batchFor(Texture* texture, std::size_t vertexCount);

    Blend blend_ = Blend::Normal;
    std::optional<Clip> clip_;
    std::optional<ColorMatrix> colorMatrix_;
    std::optional<Vec2> rimOffset_;
    bool isStyleChanged_ = false;

    std::vector<PackedVertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::vector<Batch> batches_;
};

}  // namespace velmora
