#pragma once

#include <vector>

#include "platform/base/Ref.h"

namespace velmora {

class SceneObject;

/// A pool of scene objects of one kind; the last put in is the first taken out.
struct CacheGameObject {
    std::vector<Ref<SceneObject>> go;
    int reuseTime = 0;
};

}  // namespace velmora
