// What scripts know of the engine by name. They reach components through `SceneObject`'s "getComponent", and the game's
// classes enrol themselves in their own files.

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/graphics/Display.h"
#include "platform/engine/input/Input.h"
#include "platform/network/WebRequest.h"
#include "platform/script/ScriptClass.h"

namespace velmora {

VELMORA_SCRIPT_CLASS(SceneObject);
VELMORA_SCRIPT_CLASS(Time);
VELMORA_SCRIPT_CLASS(Input);
VELMORA_SCRIPT_CLASS(Display);
VELMORA_SCRIPT_CLASS(WebRequest);

}  // namespace velmora
