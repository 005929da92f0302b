#pragma once

#include "platform/widgets/input/Control.h"

namespace velmora {

/// Remembers whether its object is being held.
class ScrollPressCapture : public Control {
public:
    bool pressed() const { return isPressed; }
    void handlePress(bool isDown) override { isPressed = isDown; }

private:
    bool isPressed = false;
};

}  // namespace velmora
