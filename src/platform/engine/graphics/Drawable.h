#pragma once

#include <vector>

namespace velmora {

class DrawList;

/// Lower queues are drawn first; within a queue the farthest (greatest z), then the one shown first.
struct DrawOrder {
    static constexpr int kDefaultQueue = 3000;

    int queue = kDefaultQueue;
    float z = 0;
};

/// Something that puts triangles on the screen: a panel with its widgets, a skeleton.
///
/// Off screen, frames are drawn only for a screenshot. So `draw` must change nothing that the game can see, and
/// pictures are loaded (and reported missing) when they are set, not here.
class Drawable {
public:
    /// Replaces the contents of `list` with a frame of everything that is shown.
    static void drawAll(DrawList& list);
    /// Has the last word on the order of a frame; the interface uses it to keep each screen together.
    static inline void (*rearrange)(std::vector<Drawable*>& backToFront) = nullptr;

    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;

    virtual DrawOrder drawOrder() const = 0;
    virtual void draw(DrawList& list) = 0;

protected:
    Drawable() = default;
    virtual ~Drawable() { setShown(false); }

    /// Starts out false. A component calls it as it is enabled and disabled.
    void setShown(bool shown);

private:
    bool isShown_ = false;
};

}  // namespace velmora
