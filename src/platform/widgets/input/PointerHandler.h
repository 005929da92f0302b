#pragma once

#include "platform/base/Geometry.h"

namespace velmora {

class SceneObject;

/// For a component that wants to hear what the pointer does to its object. Distances are in the world.
class PointerHandler {
public:
    /// The release goes to the object that was pressed, wherever it happens.
    virtual void handlePress(bool /*isDown*/) {}
    /// After the release, unless the press turned into a drag.
    virtual void handleClick() {}

    /// Asked of the pressed object and then of its ancestors, once the pointer has travelled a little. The first to
    /// agree hears of the drag along with the pressed object, and there is no click.
    virtual bool claimsDrag(Vec2 /*travel*/) const { return false; }
    virtual void handleDragStart() {}
    virtual void handleDrag(Vec2 /*step*/) {}
    virtual void handleDragEnd() {}

    /// These three go to the object under a drag that began elsewhere.
    virtual void handleDragOver(SceneObject& /*dragged*/) {}
    virtual void handleDragOut(SceneObject& /*dragged*/) {}
    virtual void handleDrop(SceneObject& /*dragged*/) {}

    /// Goes to whichever object would claim a drag there.
    virtual void handleWheel(float /*notches*/) {}

protected:
    ~PointerHandler() = default;
};

}  // namespace velmora
