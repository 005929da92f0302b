#include "app/Wiring.h"

#include "platform/engine/Scene.h"
#include "platform/engine/input/Input.h"
#include "platform/widgets/input/Pointer.h"

namespace velmora {
namespace {

void wirePlatform() {
    Scene::instance().frameBegins.add(bind(&Input::instance(), &Input::beginFrame));
    Input::instance().onFrame.add(bind(&Pointer::instance(), &Pointer::route));
}

}  // namespace

void wireLayers() {
    wirePlatform();
}

}  // namespace velmora
