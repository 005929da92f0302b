#pragma once

#include "platform/base/Ref.h"

namespace velmora {

class Sprite;

/// A passer-by who crosses the background of the town or the adventure hub.
struct roleData {
    float targetX = 0;
    /// The step of each frame; its sign is the direction.
    float speed = 0;
    Ref<Sprite> sprite;
    float fromX = 0;
    /// The bobbing offset, 0 to 3, which moves on whenever the frame counter `aa` wraps after 8.
    int size = 0;
    int aa = 0;
    /// Half its height at rest.
    float y = 0;
};

}  // namespace velmora
