#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/graphics/Atlas.h"

namespace velmora {

struct AssetFile;

/// The margins of a nine-slice picture that keep their size, in design units.
struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Borders&) const = default;
};

/// A picture. Vector art is rendered when it is first drawn, at the resolution it is drawn at.
class Image {
public:
    /// Renders the whole picture at so many pixels per design unit.
    using Painter = std::function<Pixels(float density)>;
    /// Whether the painter may run on a worker thread: one that reads nothing but what it holds itself. `Aside` may
    /// too, and is painted on a worker thread at any size, for its painting takes long even for a small picture.
    enum class Painting { OnTheMainThread, Anywhere, Aside };

    static constexpr std::string_view kind = "picture";
    static constexpr std::array<std::string_view, 3> extensions{".svg", ".png", ".jpg"};
    static std::shared_ptr<Image> decode(const AssetFile& file);
    /// A screen that is opened again soon after it was closed finds its pictures still rendered as it last drew them,
    /// or being painted.
    static bool lingers(const Image& image);

    /// The picture file of that name, or else the catalogue's entry; null when there is neither.
    static std::shared_ptr<Image> find(std::string_view name);
    /// Like `find`, and logs a picture that is missing.
    static std::shared_ptr<Image> load(std::string_view name);
    /// From SVG, PNG or JPEG. Throws an error that gives `name` when the bytes are none of these.
    static std::shared_ptr<Image> fromBytes(std::string name, std::string_view bytes);
    /// One design unit for each pixel.
    static std::shared_ptr<Image> fromPixels(std::string name, Pixels pixels);
    /// Plain white, for fills and lines.
    static const Image& white();

    Image(std::string name, Vec2 size, Borders borders, Painter painter, Painting painting = Painting::OnTheMainThread);
    ~Image();

    const std::string& name() const { return name_; }
    /// The natural size in design units.
    Vec2 size() const { return size_; }
    const Borders& borders() const { return borders_; }

    /// Whether `paint` may be called on any thread.
    bool paintsAnywhere() const { return painting_ != Painting::OnTheMainThread || isBitmap_; }
    /// Whether it is painted on a worker thread at any size.
    bool paintsAside() const { return painting_ == Painting::Aside && !isBitmap_; }

    /// From 0 to 1, at design units from the bottom left corner; 0 outside the picture.
    float alphaAt(Vec2 point) const;

    /// Ask for it while drawing, every frame. `scale` is the size in the world over the natural size (for a
    /// nine-slice, of its corners); the window's own scale is added here. A large picture that may be painted
    /// anywhere, or one that `paintsAside`, is painted on a worker thread the first time, so that the frame is not held
    /// up: until it is ready the region has no texture, and nothing is drawn.
    TextureRegion region(float scale = 1) const;
    /// For a frame that is about to show it at that scale, paints what that frame would paint itself on the main
    /// thread: on a worker thread if it may be painted anywhere, which the frame takes if it is done by then, else at
    /// once. Does nothing for one that is painted on a worker thread when first drawn, or already painted at that size.
    void paintAhead(float scale) const;

    Pixels paint(float density) const;

private:
    struct Aside;

    float densityFor(float scale) const;
    /// Whether the frame that first draws it at that density paints it itself.
    bool paintsInTheFrame(float density) const;
    /// Starts the painting on a worker thread, unless it is under way.
    void paintAside(float density) const;
    /// Puts what the workers have painted into the atlas.
    void takePaintedAside() const;

    std::string name_;
    Vec2 size_;
    Borders borders_;
    Painter painter_;
    bool isBitmap_ = false;
    Painting painting_;
    mutable std::vector<std::unique_ptr<Aside>> asides_;
    mutable RasterSet rasters_;
    mutable Pixels readable_;
};

}  // namespace velmora
