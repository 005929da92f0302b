#pragma once

#include "platform/widgets/input/Control.h"

namespace velmora {

/// The pointer's events as handler lists, with no look or sound: `object.getOrAdd<EventListener>().onDrag = …`.
class EventListener : public Control {
public:
    CallbackList<> onClick, onDragStart, onDragEnd;
    CallbackList<bool> onPress;
    CallbackList<Vec2> onDrag;
    /// Given the object on which the drag began.
    CallbackList<SceneObject&> onDragOver, onDragOut, onDrop;

    void handlePress(bool isDown) override { onPress(isDown); }
    void handleClick() override { onClick(); }
    void handleDragStart() override { onDragStart(); }
    void handleDrag(Vec2 step) override { onDrag(step); }
    void handleDragEnd() override { onDragEnd(); }
    void handleDragOver(SceneObject& dragged) override { onDragOver(dragged); }
    void handleDragOut(SceneObject& dragged) override { onDragOut(dragged); }
    void handleDrop(SceneObject& dragged) override { onDrop(dragged); }
};

}  // namespace velmora
