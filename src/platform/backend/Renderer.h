#pragma once

#include <map>
#include <memory>

#include "platform/backend/Shader.h"
#include "platform/engine/graphics/DrawList.h"

namespace velmora {

struct Twirl;

/// Draws the scene with OpenGL ES 2. It needs a current context, and what it holds there goes with that context.
class Renderer {
public:
    Renderer();

    /// Everything that is shown, between the display's black bars.
    void drawFrame();
    /// The frame that was just drawn.
    Pixels readFrame() const;

private:
    void drawBatch(const DrawList::Batch& batch);
    void bindTexture(Texture& texture);
    void freeDeadTextures();
    void applyTwirl(const Twirl& twirl);

    Shader plain_, styled_, twirl_;
    unsigned vertexBuffer_ = 0, indexBuffer_ = 0, frameCopy_ = 0;
    std::map<std::weak_ptr<Texture>, unsigned, std::owner_less<>> textures_;
    DrawList list_;
};

}  // namespace velmora
