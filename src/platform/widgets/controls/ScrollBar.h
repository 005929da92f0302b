#pragma once

#include "platform/widgets/controls/Slider.h"

namespace velmora {

/// A track, which is its object's widget, with a thumb as its child. It runs along the track's longer side, from 0 at
/// the top or left, and fades out while there is nothing to scroll.
class ScrollBar : public Slider {
public:
    void setBarSize(float share);

    void handlePress(bool isDown) override;

protected:
    void show() override;
    float valueAt(Vec2 worldPoint) const override;

private:
    struct Geometry {
        bool isVertical;
        float thumbLength;
        /// The thumb's centre at the values 0 and 1.
        Vec2 start, end;
    };
    Geometry geometry() const;

    /// The share of the content that is in view.
    float barSize_ = 0.25f;
    /// From the thumb's centre to where it was taken hold of.
    Vec2 grip_;
};

}  // namespace velmora
