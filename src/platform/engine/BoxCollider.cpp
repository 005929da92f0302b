/*
 * Finds the rectangles under a world point through a shared list of running colliders. The enable
 * and disable hooks keep that list, which holds plain pointers, so a collider must leave it before
 * it is destroyed.
 */
#include "platform/engine/BoxCollider.h"

#include "platform/engine/ComponentType.h"

namespace velmora {
namespace {

std::vector<BoxCollider*>& runningColliders() {
    static auto* const colliders = new std::vector<BoxCollider*>;  // outlives every static object
    return *colliders;
}

}  // namespace

VELMORA_COMPONENT(BoxCollider);

void BoxCollider::describe(Members<BoxCollider>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, center, size);
}

std::vector<BoxCollider*> BoxCollider::hitsAt(Vec2 worldPoint) {
    std::vector<BoxCollider*> hits;
    for (BoxCollider* collider : runningColliders())
        if (!collider->object().isDoomed() && collider->covers(worldPoint)) hits.push_back(collider);
    // Ascending depth puts the smallest world z first; equal depths keep the order in which the
    // colliders were enabled.
    std::ranges::stable_sort(hits, {},
                             [](const BoxCollider* hit) { return hit->object().localToWorld(hit->center).z; });
    return hits;
}

bool BoxCollider::covers(Vec2 worldPoint) const {
    const Affine& toWorld = object().toWorld();
    const Vec3 across = toWorld.xAxis, up = toWorld.yAxis;
    const float area = across.x * up.y - across.y * up.x;
    // Zero area means the axes are flattened or seen edge-on, and the division below would fail.
    if (area == 0) return false;
    const Vec2 offset = worldPoint - toWorld.point(center).xy();
    // Inverts the two axes: with both scaled by 2, area is 4 and an offset of (1, 0) becomes (0.5,
    // 0).
    const Vec2 local{(offset.x * up.y - offset.y * up.x) / area, (across.x * offset.y - across.y * offset.x) / area};
    return Rect::around({}, size.xy()).contains(local);
}

Rect BoxCollider::worldBounds() const {
    return object().toWorld().bounds(Rect::around(center.xy(), size.xy()));
}

void BoxCollider::onEnable() {
    runningColliders().push_back(this);
}

void BoxCollider::onDisable() {
    std::erase(runningColliders(), this);
}

}  // namespace velmora
