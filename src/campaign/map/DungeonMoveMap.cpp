/*
 * Moves a map by dragging and keeps its offset within limits. A press stores the pointer's
 * position, and each update during the press adds the pointer's movement since then to the map's
 * local position, passed through limited.
 */
#include "campaign/map/DungeonMoveMap.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Members.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/input/Input.h"
#include "platform/widgets/tween/Tweens.h"

namespace velmora {
namespace {

constexpr float kGlideSeconds = 0.5f;
constexpr float kSidewaysReach = 568;
constexpr float kMapRadius = 1024;
constexpr Vec2 kWindowRadius{570, 320};

/// The reach is negative for a map smaller than the window, and then the upper bound holds.
float within(float value, float reach) {
    // With a reach of -58, max gives at least 58 and min then gives -58, whatever the value.
    return std::min(std::max(value, -reach), reach);
}

}  // namespace

VELMORA_COMPONENT(DungeonMoveMap);

void DungeonMoveMap::SetPos(Vec3 end) {
    TweenPosition::begin(object(), kGlideSeconds, end);
}

void DungeonMoveMap::handlePress(bool isDown) {
    isMoving = isDown;
    if (isDown) lastPoint = Input::instance().pointer();
}

void DungeonMoveMap::onUpdate() {
    const Vec2 pointer = Input::instance().pointer();
    if (!isMoving || pointer == lastPoint || moveDirection == MoveDirection::Vertical) return;
    const Vec3 place = object().localPosition();
    object().setLocalPosition(limited(Vec2{place.x, place.y} + pointer - lastPoint));
    // Advances even when the map is held at its edge, so that a pointer turning back moves the map
    // at once.
    lastPoint = pointer;
}

Vec3 DungeonMoveMap::limited(Vec2 wanted) const {
    if (moveDirection == MoveDirection::Horizontal) return {within(wanted.x, kSidewaysReach), 0, 0};
    const Vec3 scale = object().localScale();
    // At scale 1 the map may move 1024 - 570 = 454 units sideways and 1024 - 320 = 704 up or down.
    return {within(wanted.x, std::trunc(scale.x * kMapRadius) - kWindowRadius.x),
            within(wanted.y, std::trunc(scale.y * kMapRadius) - kWindowRadius.y), 0};
}

void DungeonMoveMap::describe(Members<DungeonMoveMap>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, moveDirection);
}

}  // namespace velmora
