/*
 * Calls a step callback on each frame while its object is held past a delay. `handlePress` starts
 * and ends the hold, `onUpdate` counts its time, and a drag may stop the counting.
 */
#include "screen/widgets/LongPress.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/Time.h"
#include "platform/widgets/controls/Button.h"

namespace velmora {
namespace {

constexpr float kQuickDelay = 0.2f, kSlowDelay = 1.2f;

}  // namespace

VELMORA_COMPONENT(LongPress);

void LongPress::Init(Callback perFrameCb, Callback end, Type type, bool moveCancle, UseClick autoOrForceUseClick) {
    _perFrameCb = std::move(perFrameCb);
    _end = std::move(end);
    _type = type;
    _moveCancle = moveCancle;
    _autoOrForceUseClick = autoOrForceUseClick;
    _delay = type == Type::Quick ? kQuickDelay : kSlowDelay;
}

bool LongPress::releasesAsClick() const {
    // `WithoutButton` looks for the button at each release, so adding one later changes the
    // result.
    return _autoOrForceUseClick == UseClick::Always ||
           (_autoOrForceUseClick == UseClick::WithoutButton && !object().get<Button>());
}

void LongPress::handlePress(bool isDown) {
    _press = isDown;
    if (isDown) {
        _moved = false;
    } else if (releasesAsClick()) {
        _perFrameCb();
    } else {
        const float held = std::exchange(_time, 0);
        // A quick hold of 0.1 seconds never reached the delay in `onUpdate`, so its one step is
        // made here. After 0.5 seconds the steps have already run, and only `_end` follows.
        if (_type == Type::Quick && held > 0 && held <= kQuickDelay) _perFrameCb();
        _end();
    }
}

void LongPress::onUpdate() {
    if (!_press || _moved) return;
    _time += Time::delta();
    if (_time > _delay) _perFrameCb();
}

}  // namespace velmora
