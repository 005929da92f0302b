/*
 * Carries an item, or a clone of it, by hanging it under a temporary top-depth panel for the
 * length of a drag. handleDragStart fills carried_; the later handlers do nothing while that is
 * null, as after a refused drag. putBack ends the carry both for a drop and for onDisable, which
 * runs neither onDragDropRelease nor onDropped.
 */
#include "platform/widgets/controls/DragDropItem.h"

#include "platform/engine/BoxCollider.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/input/Pointer.h"

namespace velmora {

VELMORA_COMPONENT(DragDropItem);

void DragDropItem::handleDragStart() {
    if (!canBeDragged()) return;
    home_ = object().parent();
    homePosition_ = object().localPosition();
    homeIndex_ = object().siblingIndex();

    carried_ = cloneOnDrag ? &object().clone(object().parent()).require<DragDropItem>() : this;
    if (cloneOnDrag) carried_->srcItem = this;
    lift(carried_->object());
    carried_->onDragDropStart();
}

void DragDropItem::lift(SceneObject& item) {
    item.require<BoxCollider>().setEnabled(false);
    // Looked up before the item moves under the hand, while its own panel is still above it.
    Panel* panel = item.getInParents<Panel>();
    hand_ = SceneObject::create("hand", panel ? &panel->screen().object() : nullptr);
    hand_->add<Panel>().setDepth(Panel::kTopDepth);
    item.setParent(hand_.get());
}

void DragDropItem::handleDrag(Vec2 step) {
    if (carried_) carried_->onDragDropMove(step);
}

void DragDropItem::onDragDropMove(Vec2 step) {
    object().setWorldPosition(object().worldPosition() + step);
}

void DragDropItem::handleDragEnd() {
    if (!carried_) return;
    DragDropItem& carried = *carried_;
    // Must come before putBack, which turns the item's collider on again and could make the item
    // itself the thing that is hit.
    SceneObject* surface = Pointer::instance().hitTest(Pointer::instance().position());
    putBack();
    carried.onDragDropRelease(surface);
    onDropped(surface);
}

void DragDropItem::putBack() {
    // Emptying carried_ makes a second call do nothing. A copy differs from this, so it skips the
    // restoring and goes with the hand that holds it.
    if (std::exchange(carried_, nullptr) == this && home_ && !object().isDoomed()) {
        object().setParent(home_.get());
        object().setSiblingIndex(homeIndex_);
        object().setLocalPosition(homePosition_);
        object().require<BoxCollider>().setEnabled(true);
    }
    if (const Ref<SceneObject> hand = std::exchange(hand_, nullptr)) hand->destroy();
}

void DragDropItem::describe(Members<DragDropItem>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, cloneOnDrag);
}

}  // namespace velmora
