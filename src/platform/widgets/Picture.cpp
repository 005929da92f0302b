/*
 * Draws an image as quads or as a fan of triangles. `draw` picks an image region for the scale on
 * screen, cuts it to `uvRect`, and hands it to a `Canvas` with the transform and tint. Straight
 * fills go through `drawSlices`, which covers plain pictures too, as a nine-slice with no borders;
 * radial fills go through `drawSector`. `paintAhead` works out the scale in the same way as
 * `draw`, so both ask the image for the same size while the picture stays put.
 */
#include "platform/widgets/Picture.h"

#include <numbers>

#include "platform/engine/ComponentType.h"
#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/graphics/Image.h"

namespace velmora {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// Along one axis: a stretch of the widget, and the fractions of the image that cover it.
struct Slice {
    // The first pair is in the widget's local units, the second in fractions of the image.
    float from, to, imageFrom, imageTo;

    bool isEmpty() const { return to <= from; }
    // Cuts the image along with the widget: 0 to 10 showing 0 to 0.5, cut at 4, shows 0 to 0.2. An
    // empty slice returns early because `imageAt` divides by its length. A slice wholly outside
    // the limits comes back with its end before its start, which counts as empty.
    Slice within(float low, float high) const {
        if (isEmpty()) return *this;
        const auto imageAt = [&](float at) { return mix(imageFrom, imageTo, (at - from) / (to - from)); };
        const float start = std::max(from, low), end = std::min(to, high);
        return {start, end, imageAt(start), imageAt(end)};
    }
};

/// Borders that are wider together than the widget give way in proportion.
std::array<Slice, 3> slices(float from, float to, float lowBorder, float highBorder, float imageLength) {
    // Borders of 30 and 30 on a widget 40 long are scaled by 2/3 to 20 each, leaving no middle.
    // The image fractions below stay unscaled, so the whole border is still shown, only smaller.
    const float squeeze = lowBorder + highBorder > to - from ? (to - from) / (lowBorder + highBorder) : 1;
    const float low = from + lowBorder * squeeze, high = to - highBorder * squeeze;
    const float imageLow = lowBorder / imageLength, imageHigh = 1 - highBorder / imageLength;
    return {{{from, low, 0, imageLow}, {low, high, imageLow, imageHigh}, {high, to, imageHigh, 1}}};
}

struct Canvas {
    DrawList& list;
    TextureRegion region;
    Rect whole;
    Affine toWorld;
    Color tint;

    void drawSlices(const Borders& borders, Vec2 imageSize, const Rect& shown) const {
        // Slices are laid out over the whole rectangle and only then cut to `shown`. A partly
        // filled bar therefore loses part of its image instead of squeezing it.
        for (const Slice& wholeRow : slices(whole.min.y, whole.max.y, borders.bottom, borders.top, imageSize.y)) {
            const Slice y = wholeRow.within(shown.min.y, shown.max.y);
            if (y.isEmpty()) continue;
            for (const Slice& column : slices(whole.min.x, whole.max.x, borders.left, borders.right, imageSize.x)) {
                const Slice x = column.within(shown.min.x, shown.max.x);
                if (x.isEmpty()) continue;
                list.addQuad(region.part({{x.imageFrom, y.imageFrom}, {x.imageTo, y.imageTo}}),
                             {{x.from, y.from}, {x.to, y.to}}, toWorld, tint);
            }
        }
    }

    /// A fan around the centre that starts at the top and passes through each corner on its way.
    void drawSector(float turns, bool clockwise) const {
        constexpr Vec2 kCenter{0.5f, 0.5f};
        const auto onEdge = [&](float at) {
            // The angle is taken in the unit square, not in the widget's proportions, so an eighth
            // of a turn hits a corner whatever the shape: the ray (0.71, 0.71) is divided by 1.41
            // to (0.5, 0.5), giving the corner (1, 1).
            const Vec2 ray{std::sin(at * kTurn) * (clockwise ? 1.f : -1.f), std::cos(at * kTurn)};
            return vertexAt(kCenter + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
        };
        constexpr std::array<std::uint16_t, 3> kTriangle{0, 1, 2};
        // Corners lie at odd eighths of a turn, so a step never cuts across one. A fill of 0.3
        // ends its triangles at 0.125, 0.25 and 0.3; a fill of 0 draws none.
        constexpr float kStep = 1.f / 8;
        for (float at = 0; at < turns; at += kStep) {
            const std::array corners{vertexAt(kCenter), onEdge(at), onEdge(std::min(at + kStep, turns))};
            list.addTriangles(region.texture, corners, kTriangle);
        }
    }

    // One fraction gives both the place in the widget and the place in the image, so a radial fill
    // stretches the borders with the rest.
    Vertex vertexAt(Vec2 fraction) const {
        return {toWorld.point(whole.min + whole.size() * fraction).xy(), region.at(fraction), tint};
    }
};

}  // namespace

VELMORA_COMPONENT(Picture);

std::string Picture::pictureName() const {
    return image_ ? image_->name() : "";
}

// Setting the name already shown does not load the image again.
void Picture::setPicture(std::string_view name) {
    if (name != pictureName()) image_ = name.empty() ? nullptr : Image::load(name);
}

// 0 / 0 is NaN, which fails the comparison with 0 and so ends as 0.
void Picture::setFillAmount(float amount) {
    // Also makes an empty bar of 0 out of 0.
    fillAmount_ = amount > 0 ? std::min(amount, 1.f) : 0;
}

Vec2 Picture::size() const {
    return sizeOr(image_ ? image_->size() * uvRect.size() : Vec2());
}

// Needs an image. Slicing also needs the full extent of `uvRect`, because `slices` measures
// borders as fractions of the whole image.
bool Picture::isSliced() const {
    return sliced && image_->borders() != Borders() && uvRect.size() == Vec2{1, 1};
}

Rect Picture::filledPart(const Rect& whole) const {
    Rect part = whole;
    const auto axis = fillDirection == FillDirection::Vertical ? &Vec2::y : &Vec2::x;
    // A widget 200 wide filled to 0.25 hides 150, taken off the right, or off the left when
    // inverted.
    const float hidden = whole.size().*axis * (1 - fillAmount_);
    if (fillInverted) {
        part.min.*axis += hidden;
    } else {
        part.max.*axis -= hidden;
    }
    return part;
}

// Reflects about the rectangle's centre, so it stays in place: from 0 to 10 the offset is 5 + 5 =
// 10, and 2 goes to 8. It applies to the filled part as well, so a flipped bar also fills from the
// other side.
Affine Picture::mirror(const Rect& whole) const {
    const Vec2 sign{flip == Flip::Horizontal || flip == Flip::Both ? -1.f : 1.f,
                    flip == Flip::Vertical || flip == Flip::Both ? -1.f : 1.f};
    return {{sign.x, 0}, {0, sign.y}, {0, 0, 1}, whole.center() - whole.center() * sign};
}

float Picture::drawnScale(const Rect& whole, const Affine& toWorld) const {
    const Vec2 natural = image_->size() * uvRect.size();
    // Sliced borders are normally drawn at natural size, hence 1. Otherwise the axis stretched
    // most decides: 100 by 50 shown at 200 by 50 gives 2.
    const float stretch = isSliced() ? 1 : std::max(whole.width() / natural.x, whole.height() / natural.y);
    return stretch * magnification(toWorld);
}

void Picture::paintAhead() const {
    const Rect whole = localRect();
    if (image_ && whole.width() > 0 && whole.height() > 0) image_->paintAhead(drawnScale(whole, object().toWorld()));
}

void Picture::draw(DrawList& list, const Affine& toWorld, Color tint) const {
    const Rect whole = localRect();
    if (!image_ || whole.width() <= 0 || whole.height() <= 0) return;

    const TextureRegion region = image_->region(drawnScale(whole, toWorld)).part(uvRect);
    const Canvas canvas{list, region, whole, flip == Flip::None ? toWorld : toWorld * mirror(whole), tint};
    list.setBlend(additive ? Blend::Additive : Blend::Normal);
    if (fillDirection == FillDirection::Radial) {
        canvas.drawSector(fillAmount_, fillInverted);
    } else {
        canvas.drawSlices(isSliced() ? image_->borders() : Borders(), image_->size(), filledPart(whole));
    }
    // The blend is a state of the shared list, so it is put back for whatever is drawn next.
    list.setBlend(Blend::Normal);
}

void Picture::describe(Members<Picture>& members) {
    members.inherit<Widget>();
    members.setting("image", &Picture::image_);
    members.setting("picture", &Picture::pictureName, &Picture::setPicture);
    members.setting("fillAmount", &Picture::fillAmount, &Picture::setFillAmount);
    VELMORA_SETTINGS(members, fillDirection, fillInverted, flip, uvRect, sliced, additive);
}

}  // namespace velmora
