#pragma once

#include "platform/engine/Component.h"

namespace velmora {

/// Keeps the skeleton on its object flying.
class dragonAnimation : public Component {
protected:
    void onStart() override;
};

}  // namespace velmora
