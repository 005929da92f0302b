/*
 * Keeps a checked list of triangles and, at each draw, places a copy of them in the world, with
 * texture coordinates mapped into the sprite's region.
 */
#include "platform/widgets/MeshWidget.h"

#include "platform/base/Errors.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/graphics/Image.h"

namespace velmora {

VELMORA_COMPONENT(MeshWidget);

void MeshWidget::setTriangles(std::vector<Vertex> vertices, std::vector<std::uint16_t> indices) {
    // The emptiness test guards `max`, which needs at least one element. Index 3 with three
    // vertices throws, and the old mesh stays.
    if (!indices.empty() && std::ranges::max(indices) >= vertices.size())
        throw IndexError("a triangle names a vertex that the mesh lacks");
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
}

void MeshWidget::draw(DrawList& list, const Affine& toWorld, Color tint) const {
    if (indices_.empty()) return;
    const TextureRegion region = (image() ? *image() : Image::white()).region(magnification(toWorld));
    std::vector<Vertex> placed = vertices_;
    for (Vertex& vertex : placed)
        vertex = {toWorld.point(vertex.position).xy(), region.at(vertex.uv), vertex.color * tint};
    list.addTriangles(region.texture, placed, indices_);
}

}  // namespace velmora
