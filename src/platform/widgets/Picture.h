#pragma once

#include <memory>
#include <string>

#include "platform/widgets/Widget.h"

namespace velmora {

class Image;

enum class FillDirection { Horizontal, Vertical, Radial };
VELMORA_ENUM_NAMES(FillDirection, Horizontal, Vertical, Radial);

enum class Flip { None, Horizontal, Vertical, Both };
VELMORA_ENUM_NAMES(Flip, None, Horizontal, Vertical, Both);

/// Shows an image, stretched over the widget; one that has borders is drawn in nine slices.
class Picture : public Widget {
public:
    const std::shared_ptr<Image>& image() const { return image_; }
    /// Null shows nothing.
    void setImage(std::shared_ptr<Image> image) { image_ = std::move(image); }
    /// The image's full resource name.
    std::string pictureName() const;
    /// An empty name shows nothing; a missing picture is logged.
    void setPicture(std::string_view name);
    /// Paints its image for a frame that is about to show it, at the size that it would be drawn at where it stands
    /// now, hidden or not (`Image::paintAhead`).
    void paintAhead() const;

    /// How much of it shows, from 0 to 1: from the left, from the bottom, or anticlockwise from the top.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    Vec2 size() const override;

    FillDirection fillDirection = FillDirection::Horizontal;
    /// Fills from the other end, or clockwise.
    bool fillInverted = false;
    Flip flip = Flip::None;
    /// The part of the image to show, in fractions of it from the bottom left corner.
    Rect uvRect{{0, 0}, {1, 1}};
    /// False stretches the borders along with the rest.
    bool sliced = true;
    /// Adds its light to what lies beneath, for glows.
    bool additive = false;

    static void describe(Members<Picture>& members);

protected:
    void draw(DrawList& list, const Affine& toWorld, Color tint) const override;

private:
    bool isSliced() const;
    /// The size at which the image is drawn, over its natural size.
    float drawnScale(const Rect& whole, const Affine& toWorld) const;
    Rect filledPart(const Rect& whole) const;
    Affine mirror(const Rect& whole) const;

    std::shared_ptr<Image> image_;
    float fillAmount_ = 1;
};

}  // namespace velmora
