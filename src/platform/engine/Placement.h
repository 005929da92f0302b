#pragma once

#include "platform/base/Geometry.h"

namespace velmora {

class SceneObject;

/// Where an object is in its parent: scaled, then turned about z, x and y (in degrees), then moved.
struct Placement {
    Vec3 position, rotation, scale;

    Affine toParent() const;
};

/// The local values that would leave `object` where it is in the world if it hung under `parent`.
Placement placementUnder(const SceneObject& object, const SceneObject* parent);

/// The point that `map` takes to `point`; the origin when it flattens the plane.
Vec3 pointBefore(const Affine& map, Vec3 point);

}  // namespace velmora
