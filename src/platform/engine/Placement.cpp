/*
 * Converts between local and world placement, using glm for the matrices. World rotations are
 * built up from the root without scale, so that they can be undone by transposing. `toParent` and
 * `rotationUnder` share one order of angles, which has to be the same for building and extracting.
 */
#include "platform/engine/Placement.h"

#include <glm/gtx/euler_angles.hpp>

#include "platform/engine/SceneObject.h"

namespace velmora {
namespace {

glm::vec3 toGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 fromGlm(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

glm::mat4 rotationBy(Vec3 degrees) {
    const glm::vec3 angles = glm::radians(toGlm(degrees));
    // The product is Y * X * Z, so a point is turned about z first.
    return glm::eulerAngleYXZ(angles.y, angles.x, angles.z);
}

glm::mat4 worldRotation(const SceneObject* object) {
    if (!object) return glm::mat4(1);
    const glm::mat4 above = worldRotation(object->parent());
    return object->localRotation() == Vec3() ? above : above * rotationBy(object->localRotation());
}

Vec3 rotationUnder(const SceneObject& object, const SceneObject* parent) {
    const glm::mat4 newFrame = worldRotation(parent);
    // Equal frames keep the stored angles, since extraction may give other angles for the same
    // turn: 270 degrees about z would come back as -90.
    if (newFrame == worldRotation(object.parent())) return object.localRotation();
    glm::vec3 angles;
    glm::extractEulerAngleYXZ(glm::transpose(newFrame) * worldRotation(&object), angles.y, angles.x, angles.z);
    return fromGlm(glm::degrees(angles));
}

float scaleUnder(float world, float parent) {
    // Under a parent scaled to 0 no local scale can restore the world scale, so that is kept as it
    // is. Otherwise a world scale of 6 under 2 gives 3.
    return parent == 0 ? world : world / parent;
}

}  // namespace

Affine Placement::toParent() const {
    if (rotation == Vec3()) return {{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, position};
    const glm::mat3 turn(rotationBy(rotation));
    // Scaling the columns of the turn is the same as scaling the point before it is turned.
    return {fromGlm(turn[0]) * scale.x, fromGlm(turn[1]) * scale.y, fromGlm(turn[2]) * scale.z, position};
}

Placement placementUnder(const SceneObject& object, const SceneObject* parent) {
    const Vec3 scale = object.worldScale();
    const Vec3 frame = parent ? parent->worldScale() : Vec3::all(1);
    return {parent ? parent->worldToLocal(object.worldPosition()) : object.worldPosition(),
            rotationUnder(object, parent),
            {scaleUnder(scale.x, frame.x), scaleUnder(scale.y, frame.y), scaleUnder(scale.z, frame.z)}};
}

Vec3 pointBefore(const Affine& map, Vec3 point) {
    // Flat things are often scaled to no depth, which says nothing about their plane.
    const Vec3 depth = map.zAxis == Vec3() ? Vec3(0, 0, 1) : map.zAxis;
    const glm::mat3 axes(toGlm(map.xAxis), toGlm(map.yAxis), toGlm(depth));
    // Axes that still span no volume have no inverse.
    if (glm::determinant(axes) == 0) return {};
    return fromGlm(glm::inverse(axes) * toGlm(point - map.origin));
}

}  // namespace velmora
