/*
 * Finds the active object that screens hang under and places template copies beneath it, turning a
 * missing root or template into an exception so that callers need no null check.
 */
#include "screen/Screens.h"

#include "foundation/config/GameConfig.h"
#include "platform/base/Errors.h"
#include "screen/ResUtil.h"

namespace velmora {

SceneObject& interfaceRoot() {
    SceneObject* root = SceneObject::findActive(GameConfig::AnchorMain);
    if (!root) throw NullError("the scene has no interface root");
    return *root;
}

SceneObject& openTemplate(std::string_view path) {
    SceneObject* screen = ResUtil::LoadAndAdd(path, &interfaceRoot());
    if (!screen) throw NullError(fmt::format("the screen {} cannot be opened", path));
    return *screen;
}

}  // namespace velmora
