/*
 * Queues the looping "flying" animation on track 0 at start; the object must carry a
 * `SkeletonAnimation`.
 */
#include "screen/scenes/DragonAnimation.h"

#include "platform/engine/ComponentType.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace velmora {

void dragonAnimation::onStart() {
    object().require<SkeletonAnimation>().state().addAnimation(0, "flying", true, 0);
}

VELMORA_COMPONENT(dragonAnimation);

}  // namespace velmora
