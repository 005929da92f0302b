/*
 * Sets the panel's depth to `Panel::kTopDepth` again on every update, undoing changes made in
 * between.
 */
#include "screen/widgets/PanelTop.h"

#include "platform/engine/ComponentType.h"
#include "platform/widgets/Panel.h"

namespace velmora {

VELMORA_COMPONENT(PanelTop);

void PanelTop::onUpdate() {
    object().require<Panel>().setDepth(Panel::kTopDepth);
}

}  // namespace velmora
