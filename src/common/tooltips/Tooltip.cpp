/*
 * Closes a tooltip at the first input after its opening update and pushes its box back inside a
 * 1136 by 640 area centred on the origin.
 */
#include "common/tooltips/Tooltip.h"

#include <cmath>
#include <utility>

#include "platform/engine/input/Input.h"

namespace velmora {
namespace {

constexpr Vec2 kHalfScreen{568, 320};
constexpr float kMargin = 30;

}  // namespace

void Tooltip::onUpdate() {
    if (std::exchange(isFresh_, false)) return;
    const Input& player = Input::instance();
    if (player.wasPointerPressed() || !player.keys().empty() || !player.typedText().empty()) close();
}

void Tooltip::keepOnScreen(Vec2 size) {
    Vec3 place = object().localPosition();
    const float halfWidth = std::trunc(size.x / 2);
    // The lower edge is checked last and wins: a box 700 high is first capped at 290 - 700 = -410,
    // then raised to -290.
    place.y = std::min(place.y, kHalfScreen.y - kMargin - size.y);
    if (place.y < -kHalfScreen.y) place.y = kMargin - kHalfScreen.y;
    if (place.x - halfWidth < -kHalfScreen.x) place.x = kMargin - kHalfScreen.x + halfWidth;
    if (place.x + halfWidth > kHalfScreen.x) place.x = kHalfScreen.x - kMargin - halfWidth;
    object().setLocalPosition(place);
}

}  // namespace velmora
