/*
 * Registers the control, whose flag follows the latest press or release.
 */
#include "screen/widgets/ScrollPressCapture.h"

#include "platform/engine/ComponentType.h"

namespace velmora {

VELMORA_COMPONENT(ScrollPressCapture);

}  // namespace velmora
