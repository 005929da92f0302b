/*
 * Turns each frame's input into calls on `PointerHandler`s. `route` updates the position, then
 * handles a press or a move, then a release, then the wheel. A press stores the object found by
 * `hitTest`; once the pointer has travelled far enough, a claimant is looked for among that object
 * and its ancestors, and both hear of the drag. `release` sends the closing events and clears what
 * the press had set.
 */
#include "platform/widgets/input/Pointer.h"

#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/input/Input.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PanelStack.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/input/PointerHandler.h"

namespace velmora {
namespace {

/// Where a collider lies in the drawing order.
struct Layering {
    /// Below every panel for an object that is in none.
    std::ptrdiff_t panel;
    int depth;

    // Compares in the order of declaration, panel before depth: {2, 5} lies above {1, 90}.
    auto operator<=>(const Layering&) const = default;
};

/// That of its own widget or the nearest one above it in the panel. A panel's own collider is behind all its widgets.
int depthOf(const SceneObject& object) {
    // A panel's collider often spans its widgets, so any greater depth would let it take their
    // touches.
    if (object.get<Panel>() && !object.get<Widget>()) return std::numeric_limits<int>::min();
    for (const SceneObject* holder = &object; holder; holder = holder->parent()) {
        if (const Widget* widget = holder->get<Widget>()) return widget->depth();
        if (holder->get<Panel>()) break;
    }
    return 0;
}

/// A scroll view's empty space counts as part of what holds the view, so that a bar or a button laid over it is
/// reached.
const SceneObject& layerHolderOf(const SceneObject& object) {
    Panel* own = object.get<ScrollView>() ? object.get<Panel>() : nullptr;
    return own && &own->screen() != own ? *object.parent() : object;
}

// Climbs from the touched object and returns the first one with an enabled handler that agrees to
// this travel, or null, also when nothing was touched.
SceneObject* claimantOf(SceneObject* touched, Vec2 travel) {
    for (; touched; touched = touched->parent())
        for (const Component* component : touched->getAll<Component>())
            if (const auto* handler = dynamic_cast<const PointerHandler*>(component);
                handler && component->isEnabled() && handler->claimsDrag(travel))
                return touched;
    return nullptr;
}

}  // namespace

Pointer& Pointer::instance() {
    static Pointer pointer;
    return pointer;
}

SceneObject* Pointer::hitTest(Vec2 worldPoint) const {
    const std::vector<Panel*> panels = panelStack::backToFront();
    SceneObject* top = nullptr;
    Layering topLayering{};
    for (const BoxCollider* collider : BoxCollider::hitsAt(worldPoint)) {
        SceneObject& object = collider->object();
        const Panel* panel = object.getInParents<Panel>();
        // Checked before layers are compared, so a panel that is passed over cannot hide what lies
        // behind it.
        if (panel && (!panel->isRunning() || !panel->shows(worldPoint) || panel->finalAlpha() <= 0)) continue;

        const SceneObject& holder = layerHolderOf(object);
        const auto place = std::ranges::find(panels, holder.getInParents<Panel>());
        const Layering layering{place == panels.end() ? -1 : place - panels.begin(), depthOf(holder)};
        // Within a panel, a tie goes to the object that comes later in the tree. Without a panel
        // the first hit stays.
        if (!top || layering > topLayering ||
            (panel && layering == topLayering && panelStack::precedesInTree(*top, object))) {
            top = &object;
            topLayering = layering;
        }
    }
    return top;
}

void Pointer::sendClick(SceneObject& target) {
    target.notify(&PointerHandler::handleClick);
}

void Pointer::sendPress(SceneObject& target, bool isDown) {
    target.notify(&PointerHandler::handlePress, isDown);
}

void Pointer::route() {
    const Input& input = Input::instance();
    // The new position is stored before anything is handed out, so the calls below all work from
    // it. From (100, 50) to (112, 50) the step is (12, 0).
    const Vec2 step = input.pointer() - std::exchange(position_, input.pointer());
    if (input.wasPointerPressed()) {
        press();
    } else if (step != Vec2{} && (pressed_ || claimant_)) {
        move(step);
    }
    // Not an alternative to the press above: a tap that begins and ends within one frame gets
    // both, and so its click.
    if (input.wasPointerReleased()) release();
    if (input.wheel() != 0) turnWheel(input.wheel());
}

// The pressed object hears first. When it is the claimant as well, it is told just once.
template <class Method, class... Args>
void Pointer::notifyDragged(Method method, Args... args) const {
    if (pressed_) pressed_->notify(method, args...);
    if (claimant_ && claimant_ != pressed_) claimant_->notify(method, args...);
}

void Pointer::press() {
    pressPosition_ = position_;
    farthestTravel_ = 0;
    pressed_ = hitTest(position_);
    if (pressed_) sendPress(*pressed_, true);
}

void Pointer::move(Vec2 step) {
    const Vec2 travel = position_ - pressPosition_;
    // The farthest distance counts, not the present one, so coming back to the start makes no
    // click of a long drag.
    farthestTravel_ = std::max(farthestTravel_, travel.length());
    if (!isDragging_) {
        if (farthestTravel_ <= kDragThreshold) return;
        isDragging_ = true;
        // Chosen once, from the direction of the first travel, and kept until the release.
        claimant_ = claimantOf(pressed_.get(), travel);
        notifyDragged(&PointerHandler::handleDragStart);
        // Makes up for the steps held back below the threshold: after two steps of 6, the first
        // drag step is 12.
        step = travel;
    }
    notifyDragged(&PointerHandler::handleDrag, step);
    trackDraggedOver();
}

void Pointer::trackDraggedOver() {
    if (!pressed_) return;
    SceneObject* under = hitTest(position_);
    // The dragged object is no target for itself; being over it counts as being over nothing.
    if (pressed_ == under) under = nullptr;
    if (draggedOver_ == under) return;
    if (draggedOver_) draggedOver_->notify(&PointerHandler::handleDragOut, *pressed_);
    draggedOver_ = under;
    if (under) under->notify(&PointerHandler::handleDragOver, *pressed_);
}

// An unclaimed drag that went 25 at most still clicks, one that went 45 does not. The object's
// state is read after the release events, whose handlers may have hidden or doomed it.
bool Pointer::endsInClick() const {
    if (!pressed_ || claimant_ || farthestTravel_ > kClickTolerance) return false;
    return pressed_->isActive() && !pressed_->isDoomed();
}

void Pointer::release() {
    if (isDragging_) {
        if (draggedOver_ && pressed_) {
            draggedOver_->notify(&PointerHandler::handleDrop, *pressed_);
            draggedOver_->notify(&PointerHandler::handleDragOut, *pressed_);
        }
        notifyDragged(&PointerHandler::handleDragEnd);
    }
    if (pressed_) sendPress(*pressed_, false);
    if (endsInClick()) sendClick(*pressed_);
    // Cleared last, so that handlers called during the release can still ask `pressed` and
    // `isDragging`.
    pressed_ = claimant_ = draggedOver_ = nullptr;
    isDragging_ = false;
}

// The notches are put to the handlers as a vertical travel, so one that turns down such a drag
// does not get the wheel.
void Pointer::turnWheel(float notches) const {
    if (SceneObject* target = claimantOf(hitTest(position_), {0, notches}))
        target->notify(&PointerHandler::handleWheel, notches);
}

}  // namespace velmora
