/*
 * Turns the Slider's value into the place of a thumb along a track, and a pointer position back
 * into a value. Both directions use geometry(), so they agree on the ends of the travel. A press
 * records the grip before the base class asks valueAt for the new value.
 */
#include "platform/widgets/controls/ScrollBar.h"

#include "platform/engine/ComponentType.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/input/Pointer.h"

namespace velmora {
namespace {

constexpr float kShortestThumb = 36;

}  // namespace

VELMORA_COMPONENT(ScrollBar);

void ScrollBar::setBarSize(float share) {
    barSize_ = std::clamp(share, 0.f, 1.f);
    show();
}

void ScrollBar::handlePress(bool isDown) {
    if (!isDown || !thumb) return;
    const Vec2 point = Pointer::instance().position();
    const Rect held = thumb->worldRect();
    // Keeps the thumb from jumping when it is taken off centre. A press on the bare track has no
    // grip, so the thumb's centre goes to the pointer.
    grip_ = held.contains(point) ? point - held.center() : Vec2{};
    Slider::handlePress(true);
}

ScrollBar::Geometry ScrollBar::geometry() const {
    const Rect track = object().require<Widget>().localRect();
    const bool isVertical = track.height() > track.width();
    const float length = isVertical ? track.height() : track.width();
    // The minimum keeps the thumb easy to hold, but it never outgrows the track. A track 400 high
    // with a share of 0.25 gets a thumb of 100, whose centre travels 150 to either side of the
    // middle.
    const float thumbLength = std::min(length, std::max(kShortestThumb, length * barSize_));
    const Vec2 halfTravel = (isVertical ? Vec2{0, -1} : Vec2{1, 0}) * ((length - thumbLength) / 2);
    return {isVertical, thumbLength, track.center() - halfTravel, track.center() + halfTravel};
}

void ScrollBar::show() {
    if (!thumb) return;
    const Geometry bar = geometry();
    bar.isVertical ? thumb->setHeight(bar.thumbLength) : thumb->setWidth(bar.thumbLength);
    thumb->object().setLocalPosition(mix(bar.start, bar.end, value()));
    object().require<Widget>().setAlpha(barSize_ < 1 ? 1 : 0);
}

float ScrollBar::valueAt(Vec2 worldPoint) const {
    const Geometry bar = geometry();
    // The thumb fills the track, and the division below would be by zero.
    if (bar.start == bar.end) return value();
    const Vec2 offset = object().worldToLocal(worldPoint - grip_).xy() - bar.start, travel = bar.end - bar.start;
    // May lie outside 0 to 1 when the pointer leaves the track; setValue clamps it.
    return bar.isVertical ? offset.y / travel.y : offset.x / travel.x;
}

}  // namespace velmora
