#pragma once

#include "platform/widgets/input/Control.h"

namespace velmora {

class Picture;
class Widget;

/// A value from 0 to 1, shown by how far a picture is filled. With a thumb the player can drag it; without one it is a
/// progress bar and takes no touches.
class Slider : public Control {
public:
    float value() const { return value_; }
    /// Clamped. A value that is no number counts as 0.
    void setValue(float value);

    CallbackList<float> onChange;
    /// Its fill direction is the slider's direction.
    Ref<Picture> foreground;
    /// A sibling or a child of the foreground.
    Ref<Widget> thumb;
    /// How many values it can take; 0 for any.
    int steps = 0;

    void handlePress(bool isDown) override;
    bool claimsDrag(Vec2) const override { return bool(thumb); }
    void handleDrag(Vec2) override;

    static void describe(Members<Slider>& members);

protected:
    void onCreate() override;

    virtual void show();
    /// The value that puts the thumb under that point.
    virtual float valueAt(Vec2 worldPoint) const;

private:
    float value_ = 1;
};

}  // namespace velmora
