#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/graphics/Image.h"

namespace velmora {

/// A picture made of layers, back to front. As in SVG, positions count from the top left corner, y downwards.
class Collage {
public:
    struct PictureStyle {
        /// The part of the picture to show, in its own design units.
        std::optional<Rect> crop;
        Color tint;
        bool isMirrored = false;
    };
    struct CaptionStyle {
        float size = 20;
        Color top, bottom;
        Color stroke = Color::black();
        float strokeWidth = 0;
    };

    /// No picture is wider or higher than this many design units.
    static constexpr float kGreatestSide = 8192;

    /// `view` is the area of the layers' space that fills the picture. Throws `FormatError` for an absurd size.
    Collage(Vec2 size, const Rect& view);

    /// SVG markup without its root.
    void addShapes(std::string markup);
    /// Stretched over `box`.
    void addPicture(std::shared_ptr<const Image> picture, const Rect& box, const PictureStyle& style);
    /// The first character of `glyph`. One that the font lacks is logged as missing.
    void addPictogram(std::string_view glyph, Vec2 center, float side, Color tint);
    /// One line of bold text.
    void addCaption(std::string_view caption, Vec2 center, const CaptionStyle& style);

    std::shared_ptr<Image> toImage(std::string name, Borders borders) &&;

private:
    struct Canvas;
    using Layer = std::function<void(Canvas&)>;

    Pixels paint(float density) const;

    Vec2 size_;
    Rect view_;
    std::vector<Layer> layers_;
    /// Shapes need nothing but their markup, pictograms only a font that guards them, and other pictures may need
    /// nothing but theirs; captions share the font's text faces with the main thread.
    bool isSelfContained_ = true;
    /// The length of the shapes' markup, which the painting time follows, and whether a picture within is as costly.
    std::size_t markupBytes_ = 0;
    bool holdsCostlyPicture_ = false;
};

}  // namespace velmora
