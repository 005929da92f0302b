#pragma once

#include "platform/engine/resources/Resources.h"

namespace velmora {

/// Screens call it as they close, to give back the memory of their pictures.
struct GCUtil {
    static void UnloadUnusedAssets() { Resources::instance().unloadUnused(); }
};

}  // namespace velmora
