#pragma once

#include "platform/engine/Component.h"

namespace velmora {

/// Keeps its object's panel above everything else, whoever changes its depth.
class PanelTop : public Component {
protected:
    void onUpdate() override;
};

}  // namespace velmora
