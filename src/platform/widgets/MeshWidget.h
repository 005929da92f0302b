#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/graphics/DrawList.h"
#include "platform/widgets/Sprite.h"

namespace velmora {

/// A widget made of its own triangles, textured with its sprite or plain when it has none. It is left out of the frame
/// while its rectangle is out of sight, so give it a size that holds them.
class MeshWidget : public Sprite {
public:
    /// Positions are in the object's space, texture coordinates are fractions of the sprite, and colours are multiplied
    /// by the widget's. Throws `IndexError` for an index that has no vertex.
    void setTriangles(std::vector<Vertex> vertices, std::vector<std::uint16_t> indices);

protected:
    void draw(DrawList& list, const Affine& toWorld, Color tint) const override;

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

}  // namespace velmora
