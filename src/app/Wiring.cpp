#include "app/Wiring.h"

#include "platform/engine/Scene.h"
#include "platform/engine/input/Input.h"

namespace velmora {
namespace {

void wirePlatform() {
    Scene::instance().frameBegins.add(bind(&Input::instance(), &Input::beginFrame));
}

}  // namespace

void wireLayers() {
    wirePlatform();
}

}  // namespace velmora
