#pragma once

#include "platform/base/Geometry.h"
#include "platform/engine/Component.h"

namespace velmora {

/// The part of an object that touches and rays can hit: a rectangle in the object's own plane.
class BoxCollider : public Component {
public:
    /// Every running collider under a point of the world, the nearest to the viewer first.
    static std::vector<BoxCollider*> hitsAt(Vec2 worldPoint);

    bool covers(Vec2 worldPoint) const;
    Rect worldBounds() const;

    Vec3 center;
    /// A negative side counts as its length.
    Vec3 size;

    static void describe(Members<BoxCollider>& members);

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace velmora
