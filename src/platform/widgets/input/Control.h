#pragma once

#include "platform/engine/Component.h"
#include "platform/widgets/input/PointerHandler.h"

namespace velmora {

/// A component that the player touches. Its object gets a `FittedCollider` unless it has a collider already.
class Control : public Component, public PointerHandler {
protected:
    void onCreate() override;
};

}  // namespace velmora
