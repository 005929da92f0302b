/*
 * Holds just the component macro; the class's inline overrides pass pointer events to handler
 * lists.
 */
#include "platform/widgets/input/EventListener.h"

#include "platform/engine/ComponentType.h"

namespace velmora {

VELMORA_COMPONENT(EventListener);

}  // namespace velmora
