/*
 * Passes drag and wheel calls on to a ScrollView that it looks up anew in every call, so a view
 * that stops running in mid-drag gets no more of them. The view's own claimsDrag decides which
 * direction of travel it takes.
 */
#include "platform/widgets/controls/DragScrollView.h"

#include "platform/engine/ComponentType.h"
#include "platform/widgets/controls/ScrollView.h"

namespace velmora {

VELMORA_COMPONENT(DragScrollView);

ScrollView* DragScrollView::target() const {
    ScrollView* view = scrollView ? scrollView.get() : object().getInParents<ScrollView>();
    return view && view->isRunning() ? view : nullptr;
}

bool DragScrollView::claimsDrag(Vec2 travel) const {
    return target() && target()->claimsDrag(travel);
}

void DragScrollView::handleDragStart() {
    if (ScrollView* view = target()) view->handleDragStart();
}

void DragScrollView::handleDrag(Vec2 step) {
    if (ScrollView* view = target()) view->handleDrag(step);
}

// A view disabled in mid-drag misses this call, but its onDisable has already turned the drag into
// a coast.
void DragScrollView::handleDragEnd() {
    if (ScrollView* view = target()) view->handleDragEnd();
}

void DragScrollView::handleWheel(float notches) {
    if (ScrollView* view = target()) view->handleWheel(notches);
}

void DragScrollView::describe(Members<DragScrollView>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, scrollView);
}

}  // namespace velmora
