#include "campaign/expedition/ExpeditionMap.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"

namespace velmora {
namespace {

/// How far the map juts out of either side of the screen when it is centred.
constexpr float kOverhang = 618;
constexpr float kWheelStep = 80;

}  // namespace

void ExpeditionMap::showStart() {
    object().setLocalPosition({kOverhang, 0, 0});
}

void ExpeditionMap::centreOn(const SceneObject& place) {
    slideBy(-std::trunc(object().parent()->worldToLocal(place.worldPosition()).x));
}

void ExpeditionMap::handleDrag(Vec2 step) {
    slideBy(step.x / object().worldScale().x);
}

void ExpeditionMap::handleWheel(float notches) {
    slideBy(notches * kWheelStep);
}

void ExpeditionMap::slideBy(float distance) {
    Vec3 position = object().localPosition();
    position.x = std::clamp(position.x + distance, -kOverhang, kOverhang);
    object().setLocalPosition(position);
}

}  // namespace velmora
