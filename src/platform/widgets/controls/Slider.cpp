/*
 * Keeps a value between 0 and 1 and shows it as a picture's fill and a thumb's place. Presses and
 * drags ask valueAt for the value under the pointer and pass it to setValue, which limits it,
 * redraws through show() and then runs onChange. Subclasses replace show() and valueAt() together,
 * as one is the inverse of the other.
 */
#include "platform/widgets/controls/Slider.h"

#include "platform/engine/ComponentType.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/input/Pointer.h"

namespace velmora {
namespace {

/// The line along which a picture fills, in its own space.
struct Track {
    Vec2 start, end;
};

Track trackOf(const Picture& picture) {
    const Rect rect = picture.localRect();
    const Vec2 middle = rect.center();
    Track track{{rect.min.x, middle.y}, {rect.max.x, middle.y}};
    if (picture.fillDirection == FillDirection::Vertical) track = {{middle.x, rect.min.y}, {middle.x, rect.max.y}};
    if (picture.fillInverted) std::swap(track.start, track.end);
    return track;
}

}  // namespace

VELMORA_COMPONENT(Slider);

void Slider::setValue(float value) {
    // NaN is caught first, since clamp would let it through.
    value = std::isnan(value) ? 0 : std::clamp(value, 0.f, 1.f);
    // With 5 steps the values are quarters: 0.6 becomes 2.4, rounds to 2 and gives 0.5. A single
    // step is treated as none, as it would divide by zero.
    if (steps > 1) value = std::round(value * float(steps - 1)) / float(steps - 1);
    if (value == value_) return;
    value_ = value;
    show();
    onChange(value);
}

void Slider::handlePress(bool isDown) {
    // A press counts as a drag without length, so a tap on the track moves the thumb at once.
    if (isDown) handleDrag({});
}

void Slider::handleDrag(Vec2) {
    if (thumb) setValue(valueAt(Pointer::instance().position()));
}

void Slider::onCreate() {
    if (thumb) Control::onCreate();
    // Needed for the first drawing: value_ starts at 1, and setValue(1) would return before
    // show().
    show();
}

void Slider::show() {
    if (!foreground) return;
    foreground->setFillAmount(value_);
    if (!thumb) return;
    const Track track = trackOf(*foreground);
    const Vec3 onTrack = mix(track.start, track.end, value_);
    const bool isSibling = thumb->object().parent() == foreground->object().parent();
    // A child of the foreground shares its space; a sibling needs the point in their common
    // parent's space.
    thumb->object().setLocalPosition(isSibling ? foreground->object().toParent().point(onTrack) : onTrack);
}

float Slider::valueAt(Vec2 worldPoint) const {
    const Track track = trackOf(*foreground);
    const Vec2 along = track.end - track.start;
    const Vec2 offset = foreground->object().worldToLocal(worldPoint).xy() - track.start;
    // Projects the point onto the track, so distance to the side has no effect. On a track 200
    // long, a point 50 along it gives 0.25.
    return (offset.x * along.x + offset.y * along.y) / (along.x * along.x + along.y * along.y);
}

void Slider::describe(Members<Slider>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, foreground, thumb, steps);
    members.setting("value", &Slider::value, &Slider::setValue);
}

}  // namespace velmora
