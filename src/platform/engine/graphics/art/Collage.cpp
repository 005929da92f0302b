/*
 * Stores each layer as a closure and replays the closures, in the order they were added, onto a
 * fresh canvas whenever the finished image asks for pixels. Layers hold design units, and sizes
 * become pixels only while a layer runs, through the canvas's scale, so one collage serves any
 * density. While layers are added, flags and a byte count gather what decides where painting may
 * happen. Conversion to an image reads those first and then moves the whole collage into the
 * image's painting function.
 */
#include "platform/engine/graphics/art/Collage.h"

#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/graphics/Font.h"
#include "platform/engine/graphics/art/ImageCodec.h"

namespace velmora {
namespace {

/// From this much markup on, reading the shapes takes some milliseconds even for an icon, so that a screen of a dozen
/// portraits would spend its first frame on them: such a picture is painted on a worker thread at any size.
constexpr std::size_t kCostlyMarkupBytes = 16 * 1024;
/// Captions are laid out at this size and scaled, which keeps their spacing fine at any size.
constexpr int kCaptionLayoutSize = 100;
/// From the middle of a caption down to its baseline, in ems.
constexpr float kCaptionDrop = 0.36f;

// The comparison is negated so that NaN throws along with anything from the limit up, before the
// conversion to int. A small extent such as 0.3 still gives one pixel, so no layer comes out
// empty.
int pixelCount(float extent) {
    if (!(extent < Collage::kGreatestSide)) throw FormatError("a layer is too large");
    return std::max(roundToInt(extent), 1);
}

/// Colours a white glyph whose top row lies `firstRow` pixels below the top of a line of `lineHeight` pixels.
void shade(Pixels& glyph, Color top, Color bottom, float firstRow, float lineHeight) {
    for (int y = 0; y < glyph.height(); ++y) {
        // With `firstRow` 10 and `lineHeight` 40, row 10 of the glyph is mixed at 0.5. Rows
        // outside the line are clamped to its end colours. The glyph contributes only its alpha.
        const Color color = mix(top, bottom, std::clamp((firstRow + float(y)) / lineHeight, 0.f, 1.f));
        for (int x = 0; x < glyph.width(); ++x)
            glyph.at(x, y) = Pixel::from(color.withAlpha(color.a * float(glyph.at(x, y).a) / 255));
    }
}

// Walks the text twice: first to move the pen left by half the total advance, then to paint from
// there. For an em of 50 the density is 0.5, the baseline lies 18 pixels below `center`, and an
// advance of 60 takes up 30 pixels.
void letter(Pixels& canvas, std::u32string_view codes, Vec2 center, float em, float outlineEms, Color top,
            Color bottom) {
    Font& font = Font::instance();
    const GlyphStyle style{kCaptionLayoutSize, true, outlineEms * kCaptionLayoutSize};
    const float density = em / kCaptionLayoutSize;
    Vec2 pen = center + Vec2{0, em * kCaptionDrop};
    for (char32_t code : codes)
        pen.x -= font.glyph(code, style).advance * density / 2;

    for (char32_t code : codes) {
        const Glyph& glyph = font.glyph(code, style);
        Raster raster = font.paint(glyph, density);
        // How far the top row of the bitmap lies above the baseline. If the ascent comes to 45
        // pixels and this to 35, shading starts 10 pixels down the line, so the gradient runs
        // across the line and not across each letter.
        const float height = raster.offset.y + float(raster.pixels.height());
        if (!glyph.isPictogram)
            shade(raster.pixels, top, bottom, Font::ascent(kCaptionLayoutSize) * density - height, em);
        // The baseline is rounded by itself before the height is taken off, so that its fraction
        // does not shift letters against each other.
        canvas.blend(raster.pixels, roundToInt(pen.x + raster.offset.x), roundToInt(std::round(pen.y) - height));
        pen.x += glyph.advance * density;
    }
}

Pixels paintPart(const Image& picture, const Rect& part, int width, int height) {
    // The larger ratio wins, so that neither axis has to be enlarged afterwards. A part of 100 by
    // 50 units for 200 by 200 pixels is painted at density 4, cropped to 400 by 200 and then
    // narrowed.
    const float density = std::max(float(width) / part.width(), float(height) / part.height());
    // Called only for its check, before the whole picture is painted: a crop 10 units wide shown
    // at 100 pixels would need a 1000-unit picture at 10000 pixels, which throws.
    pixelCount(std::max(picture.size().x, picture.size().y) * density);
    const Pixels whole = picture.paint(density);
    // Measured from the painted pixels, because their whole-number size may differ slightly from
    // the size times `density`.
    const Vec2 scale{float(whole.width()) / picture.size().x, float(whole.height()) / picture.size().y};
    const Vec2 corner = part.min * scale, size = part.size() * scale;
    return whole.cropped(roundToInt(corner.x), roundToInt(corner.y), pixelCount(size.x), pixelCount(size.y))
        .resized(width, height);
}

}  // namespace

// The pixels being painted and the area of layer space they show. The axes scale separately: with
// 200 by 100 pixels for a 100 by 100 view that starts at (-50, 0), the point (0, 50) falls on
// pixel (100, 50).
struct Collage::Canvas {
    Pixels pixels;
    Rect view;

    Vec2 scale() const { return {float(pixels.width()) / view.width(), float(pixels.height()) / view.height()}; }
    Vec2 pixelAt(Vec2 point) const { return (point - view.min) * scale(); }

    void stamp(const Pixels& layer, Vec2 center, Color tint) {
        const Vec2 corner = pixelAt(center) - Vec2{float(layer.width()), float(layer.height())} / 2;
        pixels.blend(layer, roundToInt(corner.x), roundToInt(corner.y), tint);
    }
};

Collage::Collage(Vec2 size, const Rect& view) : size_(size), view_(view) {
    // NaN fails these comparisons too. A view that passes has sides above zero, which
    // `Canvas::scale` divides by.
    const auto isSensible = [](Vec2 v) { return v.x > 0 && v.y > 0 && v.x <= kGreatestSide && v.y <= kGreatestSide; };
    if (!isSensible(size) || !isSensible(view.size())) throw FormatError("its size is missing or out of range");
}

void Collage::addShapes(std::string markup) {
    markupBytes_ += markup.size();
    layers_.push_back([markup = std::move(markup)](Canvas& canvas) {
        const Rect& view = canvas.view;
        // The root takes the canvas's pixel size and the view as its `viewBox`. Without
        // `preserveAspectRatio="none"` the shapes would keep their proportions and drift from the
        // other layers, which stretch with the view.
        const std::string document = fmt::format(
            R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
            canvas.pixels.width(), canvas.pixels.height(), view.min.x, view.min.y, view.width(), view.height(), markup);
        canvas.pixels.blend(ImageCodec::instance().renderSvg(document), 0, 0);
    });
}

void Collage::addPicture(std::shared_ptr<const Image> picture, const Rect& box, const PictureStyle& style) {
    if (!picture) return;
    // Both flags must be read here, before the capture below moves `picture` away. The nested
    // picture is painted inside this collage's own painting, so its limits on threads apply to the
    // whole.
    isSelfContained_ = isSelfContained_ && picture->paintsAnywhere();
    holdsCostlyPicture_ = holdsCostlyPicture_ || picture->paintsAside();
    layers_.push_back([picture = std::move(picture), box, style](Canvas& canvas) {
        const Vec2 size = box.size() * canvas.scale();
        const Pixels part =
            paintPart(*picture, style.crop.value_or(Rect{{}, picture->size()}), pixelCount(size.x), pixelCount(size.y));
        canvas.stamp(style.isMirrored ? part.mirrored() : part, box.center(), style.tint);
    });
}

void Collage::addPictogram(std::string_view glyph, Vec2 center, float side, Color tint) {
    const std::u32string codes = text::codePoints(glyph);
    // Checked when the layer is added, so an unknown pictogram is logged here and not at every
    // painting.
    if (codes.empty() || !Font::instance().hasPictogram(codes[0])) return log::missing("pictogram", glyph);
    layers_.push_back([code = codes[0], center, side, tint](Canvas& canvas) {
        canvas.stamp(Font::instance().paintPictogram(code, pixelCount(side * canvas.scale().y)), center, tint);
    });
}

void Collage::addCaption(std::string_view caption, Vec2 center, const CaptionStyle& style) {
    isSelfContained_ = false;
    layers_.push_back([codes = text::codePoints(caption), center, style](Canvas& canvas) {
        const float em = float(pixelCount(style.size * canvas.scale().y));
        const Vec2 middle = canvas.pixelAt(center);
        // The outline goes first so that the fill covers its inner half. Its width is passed
        // relative to the text size: 2 at size 20 is 0.1 em.
        if (style.strokeWidth > 0)
            letter(canvas.pixels, codes, middle, em, style.strokeWidth / style.size, style.stroke, style.stroke);
        letter(canvas.pixels, codes, middle, em, 0, style.top, style.bottom);
    });
}

std::shared_ptr<Image> Collage::toImage(std::string name, Borders borders) && {
    const Vec2 size = size_;
    // Cost matters only without captions: 20 KB of markup alone is painted aside, but a single
    // caption puts the same collage on the main thread.
    const bool isCostly = markupBytes_ >= kCostlyMarkupBytes || holdsCostlyPicture_;
    const auto painting = !isSelfContained_ ? Image::Painting::OnTheMainThread
                          : isCostly        ? Image::Painting::Aside
                                            : Image::Painting::Anywhere;
    return std::make_shared<Image>(
        std::move(name), size, borders, [collage = std::move(*this)](float density) { return collage.paint(density); },
        painting);
}

// Works on a canvas of its own and changes no member, so it can run again at another density.
Pixels Collage::paint(float density) const {
    Canvas canvas{Pixels(pixelCount(size_.x * density), pixelCount(size_.y * density)), view_};
    for (const Layer& layer : layers_)
        layer(canvas);
    return std::move(canvas.pixels);
}

}  // namespace velmora
