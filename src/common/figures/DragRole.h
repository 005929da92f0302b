#pragma once

#include <memory>

#include "platform/base/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/widgets/input/PointerHandler.h"

namespace velmora {

class UserRoleVO;

/// Lets the player drag its object sideways.
class DragRole : public Component, public PointerHandler {
public:
    void init(std::shared_ptr<UserRoleVO> dragged, CallbackOf<DragRole&> onStop, CallbackOf<DragRole&> onStart);
    bool isDragging() const { return isDragging_; }

    void handlePress(bool isDown) override;

    /// For the callbacks.
    std::shared_ptr<UserRoleVO> role;

protected:
    void onUpdate() override;

private:
    Vec3 pointerInParent() const;

    CallbackOf<DragRole&> onDragStop_, onDragStart_;
    bool isDragging_ = false;
    /// From the object to where it was taken hold of.
    Vec3 grip_;
};

}  // namespace velmora
