#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Geometry.h"

namespace velmora {

class SceneObject;

/// Takes the mouse or the finger to the `PointerHandler`s of the object that the player sees under it.
class Pointer {
public:
    /// A press becomes a drag beyond this distance.
    static constexpr float kDragThreshold = 10;
    /// A drag that nobody claims still ends in a click if it stayed within this distance.
    static constexpr float kClickTolerance = 40;

    static Pointer& instance();

    /// The topmost object with a collider there, in drawing order. What is clipped away, or lies in a panel that has
    /// faded out, is passed over.
    SceneObject* hitTest(Vec2 worldPoint) const;

    /// These act on an object as the player would, whatever covers it.
    static void sendClick(SceneObject& target);
    static void sendPress(SceneObject& target, bool isDown);

    Vec2 position() const { return position_; }
    Vec2 pressPosition() const { return pressPosition_; }
    /// Null between presses.
    SceneObject* pressed() const { return pressed_.get(); }
    bool isDragging() const { return isDragging_; }

    /// Hands out this frame's input.
    void route();

    /// Played by buttons and toggles.
    Callback clickSound;

private:
    void press();
    void move(Vec2 step);
    void release();
    void turnWheel(float notches) const;
    void trackDraggedOver();
    bool endsInClick() const;
    template <class Method, class... Args>
    void notifyDragged(Method method, Args... args) const;

    Vec2 position_, pressPosition_;
    Ref<SceneObject> pressed_, claimant_, draggedOver_;
    float farthestTravel_ = 0;
    bool isDragging_ = false;
};

}  // namespace velmora
