#pragma once

#include "platform/widgets/input/Control.h"

namespace velmora {

/// Turns holding its object into a step on every frame.
class LongPress : public Control {
public:
    enum class Type {
        /// Repeats after 1.2 seconds.
        Slow = 0,
        /// Repeats after 0.2 seconds, and a shorter tap makes one step.
        Quick = 1,
    };
    /// When a release counts as a plain click, which makes one step and has no `end`.
    enum class UseClick { Never = 0, WithoutButton = 1, Always = 2 };

    /// With `moveCancle` a drag stops the steps.
    void Init(Callback perFrameCb, Callback end, Type type, bool moveCancle = false,
              UseClick autoOrForceUseClick = UseClick::Never);

    void handlePress(bool isDown) override;
    void handleDragStart() override { _moved = _moveCancle; }

protected:
    void onUpdate() override;
    void onDisable() override { _press = false; }

private:
    bool releasesAsClick() const;

    Callback _perFrameCb, _end;
    Type _type = Type::Slow;
    UseClick _autoOrForceUseClick = UseClick::Never;
    float _time = 0, _delay = 0;
    bool _press = false, _moveCancle = false, _moved = false;
};

}  // namespace velmora
