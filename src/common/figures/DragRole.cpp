/*
 * Moves a figure along x with the pointer while it is pressed. handlePress records the grip and
 * runs the callbacks given to init, so init must come first; onUpdate then follows the pointer.
 */
#include "common/figures/DragRole.h"

#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/input/Pointer.h"

namespace velmora {
namespace {

constexpr Vec3 kTouchSize{150, 200, 10};
constexpr Vec3 kTouchCenter{0, 100, 0};
constexpr float kDraggedDepth = -10;

}  // namespace

void DragRole::init(std::shared_ptr<UserRoleVO> dragged, CallbackOf<DragRole&> onStop, CallbackOf<DragRole&> onStart) {
    role = std::move(dragged);
    onDragStop_ = std::move(onStop);
    onDragStart_ = std::move(onStart);
    auto& collider = object().getOrAdd<BoxCollider>();
    collider.size = kTouchSize;
    collider.center = kTouchCenter;
}

void DragRole::handlePress(bool isDown) {
    isDragging_ = isDown;
    if (!isDown) return onDragStop_(*this);
    onDragStart_(*this);
    // Measured after the start callback, which may have moved the object. Taken at 130 with the
    // object at 100, the grip is 30, so a pointer at 180 puts the object at 150.
    grip_ = pointerInParent() - object().localPosition();
}

void DragRole::onUpdate() {
    if (!isDragging_) return;
    object().setLocalPosition({pointerInParent().x - grip_.x, object().localPosition().y, kDraggedDepth - grip_.z});
}

Vec3 DragRole::pointerInParent() const {
    const Vec3 pointer = Pointer::instance().position();
    return object().parent() ? object().parent()->worldToLocal(pointer) : pointer;
}

}  // namespace velmora
