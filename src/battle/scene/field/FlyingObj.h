#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace velmora {

class SceneObject;

/// A piece of loot that tumbles through the air.
struct FlyingObj {
    /// True once its time is up.
    bool tick(float deltime);

    Ref<SceneObject> go;
    Vec3 pos, v, a{0, -1200, 0};
    /// Seconds left.
    float t = 1;
    bool finished = false;
};

}  // namespace velmora
