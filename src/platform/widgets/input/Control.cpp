/*
 * Ensures a collider at creation, since `Pointer::hitTest` finds objects by their colliders.
 */
#include "platform/widgets/input/Control.h"

#include "platform/widgets/input/FittedCollider.h"

namespace velmora {

void Control::onCreate() {
    FittedCollider::ensureOn(object());
}

}  // namespace velmora
