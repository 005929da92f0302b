#pragma once

#include "platform/widgets/input/Control.h"

namespace velmora {

/// Something that the player picks up and drops. While it is carried it is drawn above its screen, and touches pass
/// through it. Afterwards it goes back to its place; a copy is destroyed.
class DragDropItem : public Control {
public:
    /// Carries a copy, and leaves the item itself where it is.
    bool cloneOnDrag = false;
    /// On a copy: the item that it was made from.
    Ref<DragDropItem> srcItem;
    /// Given what lay under the pointer, or null.
    CallbackList<SceneObject*> onDropped;

    bool claimsDrag(Vec2) const override { return canBeDragged(); }
    void handleDragStart() override;
    void handleDrag(Vec2 step) override;
    void handleDragEnd() override;

    static void describe(Members<DragDropItem>& members);

protected:
    virtual bool canBeDragged() const { return true; }
    /// These three run on what is carried, which may be the copy.
    virtual void onDragDropStart() {}
    virtual void onDragDropMove(Vec2 step);
    virtual void onDragDropRelease(SceneObject* /*surface*/) {}

    void onDisable() override { putBack(); }

private:
    void lift(SceneObject& item);
    void putBack();

    Ref<DragDropItem> carried_;
    /// The panel that carries it.
    Ref<SceneObject> hand_;
    Ref<SceneObject> home_;
    Vec3 homePosition_;
    int homeIndex_ = 0;
};

}  // namespace velmora
