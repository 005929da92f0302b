/*
 * Moves a piece of loot by one step per call: the position advances with the old speed before
 * gravity changes it, and the last step sets the piece upright.
 */
#include "battle/scene/field/FlyingObj.h"

#include "platform/engine/SceneObject.h"

namespace velmora {
namespace {

constexpr float kRightEdge = 568;
constexpr Vec3 kSpinPerSecond{0, 0, -900};

}  // namespace

bool FlyingObj::tick(float deltime) {
    if (finished) return true;
    t -= deltime;
    pos += v * deltime;
    v += a * deltime;
    if (pos.x > kRightEdge) v.x = -v.x;
    finished = t < 0;

    go->setLocalPosition(pos);
    go->setLocalRotation(finished ? Vec3{} : go->localRotation() + kSpinPerSecond * deltime);
    return finished;
}

}  // namespace velmora
