/*
 * Measures the widgets of `content`, adds the margin, holds the size within its limits and gives
 * it to the widget or the clipping panel on this object. `onCreate` finds that target and notes
 * where its kept point stands, which later fits rely on. `fit` then works in a fixed order: inner
 * fits, measuring, resizing, placing, moving `keepCentred` back, and last the widgets anchored to
 * this one.
 */
#include "platform/widgets/layout/FitContent.h"

#include "platform/engine/BoxCollider.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/input/FittedCollider.h"

namespace velmora {
namespace {

/// A limit of 0 is none.
float limited(float length, float least, float most) {
    // The lower limit is applied last and wins if the two conflict: 50 with a least of 80 and a
    // most of 60 gives 80.
    if (most > 0) length = std::min(length, most);
    return std::max(length, least);
}

}  // namespace

VELMORA_COMPONENT(FitContent);

Rect FitContent::placedRect() const {
    const Vec2 at = object().localPosition().xy();
    const Rect own = widget_ ? widget_->localRect() : panel_->clipRect();
    return {own.min + at, own.max + at};
}

void FitContent::resize(Vec2 size) {
    if (!widget_) {
        panel_->clipSize = size;
        return;
    }
    widget_->setSize(size);
    // A collider that follows its widget by itself is left alone.
    if (auto* collider = object().get<BoxCollider>(); collider && !dynamic_cast<FittedCollider*>(collider)) {
        // Only width, height and their centre follow the widget; the collider keeps its depth.
        collider->size = {size, collider->size.z};
        collider->center = {widget_->localRect().center(), collider->center.z};
    }
}

void FitContent::onCreate() {
    widget_ = object().get<Widget>();
    panel_ = object().get<Panel>();
    if (!widget_ && !(panel_ && panel_->clips()))
        throw NullError("A fitted object needs a widget or a window to fit: " + object().name());
    // Taken before the first fit of this object, so it records the place that was set up and not a
    // fitted one.
    home_ = keptPointOf(placedRect());
}

void FitContent::onStart() {
    if (live) fit();
}

void FitContent::onLateUpdate() {
    if (live) fit();
}

Vec2 FitContent::keptPointOf(const Rect& inParent) const {
    // For a rectangle from (-100, -50) to (100, 50), a kept point of (0.5, 0) gives (0, -50).
    Vec3 point(inParent.min + (inParent.max - inParent.min) * keptPoint);
    if (!keepCentred) return point.xy();
    // Climbs through `keepCentred` itself and stops at its parent, the space in which its local
    // position is given. The shift in `fit` can therefore be added to that position directly.
    for (const SceneObject* space = object().parent(); space && space != keepCentred->parent(); space = space->parent())
        point = space->toParent().point(point);
    return point.xy();
}

void FitContent::fit() {
    const SceneObject* space = object().parent();
    if (!content || !space) return;
    // Inner ones go first because their new sizes enter the bounds measured below. Skipping this
    // one keeps `fit` from calling itself without end.
    const std::vector<FitContent*> inner = content->getAllInChildren<FitContent>();
    for (auto each = inner.rbegin(); each != inner.rend(); ++each)
        if (*each != this) (*each)->fit();

    const std::optional<Rect> covered = Widget::boundsOf(*content, *space);
    // Content from 0 to 200 with margins of 10 and 20 gives -10 to 220. With nothing to cover, the
    // rectangle shrinks to its present centre, and the least size decides.
    const Rect wanted =
        covered ? Rect{covered->min - margin.min, covered->max + margin.max} : Rect::around(placedRect().center(), {});
    const Vec2 size{limited(wanted.width(), minSize.x, maxSize.x), limited(wanted.height(), minSize.y, maxSize.y)};
    resize(size);
    // A window keeps its place, since what it shows lies inside it.
    if (widget_ && !staysPut) {
        const Rect around = Rect::around(wanted.center(), size);
        // The position is that of the pivot: with a left edge at -10, a width of 230 and a pivot
        // fraction of 0.5 it becomes 105.
        object().setLocalPosition({around.min + size * widget_->pivotFraction(), object().localPosition().z});
    }

    if (keepCentred) {
        // Measured after the resizing: if the kept point has sunk by 30, the ancestor rises by 30.
        const Vec2 shift = home_ - keptPointOf(placedRect());
        keepCentred->setLocalPosition(keepCentred->localPosition() + Vec3(shift));
    }
    if (widget_) followers();
}

// Applies anchors at once to siblings that name this widget as their target, and to children that
// name it or have no target. Runs last in `fit`, when size and place are final.
void FitContent::followers() const {
    const auto follow = [&](const SceneObject& other, bool isChild) {
        Widget* follower = other.get<Widget>();
        if (!follower || follower == widget_) return;
        const Widget::Anchors& anchors = follower->anchors;
        const bool isTied = anchors.left || anchors.right || anchors.bottom || anchors.top;
        if (isTied && (anchors.target.get() == widget_ || (isChild && !anchors.target))) follower->applyAnchors();
    };
    for (const SceneObject* sibling : object().parent()->childList())
        follow(*sibling, false);
    for (const SceneObject* child : object().childList())
        follow(*child, true);
}

void FitContent::describe(Members<FitContent>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, content, margin, minSize, maxSize, staysPut, live, keepCentred, keptPoint);
    VELMORA_METHODS(members, fit);
}

}  // namespace velmora
