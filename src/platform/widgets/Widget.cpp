/*
 * Places and measures the rectangles of the interface. `localRect` derives a widget's rectangle
 * from its size and pivot, and the rest builds on it. `applyAnchors` maps the target's rectangle
 * into the parent's space, solves each axis with `anchored`, and writes back size and position.
 * `boundsOf` walks a subtree and carries the transform down as it goes. `mapping` serves both, so
 * they agree on how one object's space relates to another's.
 */
#include "platform/widgets/Widget.h"

#include "platform/engine/ComponentType.h"
#include "platform/widgets/Panel.h"

namespace velmora {
namespace {

/// One axis of a rectangle.
struct Span {
    float start, length;
};

// An anchor is a fraction in x and an offset in y: (0.5, 10) on a target from 100 to 300 gives
// 210. Two anchors set the length too, at 0 when they cross; one moves the span and keeps its
// length.
Span anchored(Span own, Span target, std::optional<Vec2> low, std::optional<Vec2> high) {
    const auto edge = [&](Vec2 anchor) { return target.start + target.length * anchor.x + anchor.y; };
    if (low && high) return {edge(*low), std::max(0.f, edge(*high) - edge(*low))};
    if (low) return {edge(*low), own.length};
    if (high) return {edge(*high) - own.length, own.length};
    return own;
}

// Sends the origin and two unit points through the world; their differences are the axes of the
// combined transform.
Affine throughWorld(const SceneObject& object, const SceneObject& space) {
    const auto map = [&](Vec3 point) { return space.worldToLocal(object.localToWorld(point)); };
    const Vec3 origin = map({});
    return {map({1, 0}) - origin, map({0, 1}) - origin, {0, 0, 1}, origin};
}

/// Below `space` only local placements are used, so the answer holds while a window grows from a scale of nothing.
Affine mapping(const SceneObject& object, const SceneObject* space) {
    if (!space) return object.toWorld();
    if (&object == space) return {};
    // The rightmost transform acts first: from the object to its parent, then on up to `space`.
    if (object.isWithin(*space)) return mapping(*object.parent(), space) * object.toParent();
    return throughWorld(object, *space);
}

void addBounds(const SceneObject& object, const Affine& toSpace, std::optional<Rect>& bounds) {
    const auto include = [&](const Rect& rect) { bounds = bounds ? bounds->including(rect) : rect; };
    if (const Widget* widget = object.get<Widget>(); widget && widget->isEnabled())
        include(toSpace.bounds(widget->localRect()));
    for (const SceneObject* child : object.childList()) {
        // Skips the whole subtree. The root itself is not tested, so the bounds of a hidden window
        // can still be taken.
        if (!child->isActiveSelf() || child->isDoomed()) continue;
        const Affine childToSpace = toSpace * child->toParent();
        if (const Panel* panel = child->get<Panel>(); panel && panel->clips()) {
            // Does not go into the panel, since what it clips away must not widen the bounds.
            include(childToSpace.bounds(panel->clipRect()));
        } else {
            addBounds(*child, childToSpace, bounds);
        }
    }
}

}  // namespace

VELMORA_COMPONENT(Widget);

void Widget::setSize(Vec2 size) {
    setWidth(size.x);
    setHeight(size.y);
}

void Widget::setWidth(float width) {
    width_ = std::max(0.f, width);
}

void Widget::setHeight(float height) {
    height_ = std::max(0.f, height);
}

void Widget::useNaturalSize() {
    width_ = height_ = std::nullopt;
}

Vec2 Widget::pivotFraction() const {
    // Relies on `Pivot` listing its values row by row from the top, three to a row. `Right` is 5,
    // so column 2 and row 1, which gives (1, 0.5).
    const int column = int(pivot_) % 3, row = int(pivot_) / 3;
    return {float(column) / 2, 1 - float(row) / 2};
}

Rect Widget::localRect() const {
    const Vec2 extent = size();
    // The pivot lies at the local origin: 100 by 40 with a centre pivot runs from (-50, -20) to
    // (50, 20).
    const Vec2 corner = -extent * pivotFraction();
    return {corner, corner + extent};
}

Rect Widget::worldRect() const {
    return object().toWorld().bounds(localRect());
}

void Widget::setColor(Color color) {
    color_ = color;
    // Alpha is kept apart from the colour; `color` puts the two together again, so the alpha
    // inside `color_` is not what callers read.
    setAlpha(color.a);
}

Panel* Widget::panel() const {
    return object().getInParents<Panel>();
}

// Looks upwards as far as the nearest panel's object, whose own widget still counts. A widget on
// the panel's object itself inherits 0, so depths do not leak from one panel into another.
int Widget::inheritedDepth() const {
    for (const SceneObject* holder = &object(); !holder->get<Panel>() && holder->parent(); holder = holder->parent())
        if (const Widget* above = holder->parent()->get<Widget>()) return above->depth();
    return 0;
}

void Widget::applyAnchors() {
    if (!anchors.left && !anchors.right && !anchors.bottom && !anchors.top) return;
    const SceneObject* parent = object().parent();
    const Widget* target = anchors.target || !parent ? anchors.target.get() : parent->getInParents<Widget>();
    if (!target) return;

    // Local positions are relative to the parent, so the target is brought into that space.
    // Without a parent that is the world, and only an explicit target can apply.
    const Rect frame = mapping(target->object(), parent).bounds(target->localRect());
    const Vec3 position = object().localPosition();
    const Rect own = localRect();
    const Span x =
        anchored({position.x + own.min.x, own.width()}, {frame.min.x, frame.width()}, anchors.left, anchors.right);
    const Span y =
        anchored({position.y + own.min.y, own.height()}, {frame.min.y, frame.height()}, anchors.bottom, anchors.top);
    // The size is written only when both edges are tied; otherwise a side that follows its content
    // would become fixed.
    if (anchors.left && anchors.right) setWidth(x.length);
    if (anchors.bottom && anchors.top) setHeight(y.length);
    // From the rectangle back to the pivot point: a span from 110 of length 180 with a centre
    // pivot puts the object at 110 + 90 = 200.
    object().setLocalPosition({Vec2{x.start, y.start} + Vec2{x.length, y.length} * pivotFraction(), position.z});
}

std::optional<Rect> Widget::boundsOf(const SceneObject& root, const SceneObject& space) {
    std::optional<Rect> bounds;
    addBounds(root, mapping(root, &space), bounds);
    return bounds;
}

void Widget::shiftDepths(SceneObject& root, int amount) {
    // Children first, while what they inherit is still the old depth.
    const std::vector<Widget*> widgets = root.getAllInChildren<Widget>();
    // With a parent at 5, a child that inherits it and an amount of 10, both end at 15. Parent
    // first, the child would read 15 and end at 25. This relies on the list having parents before
    // their children.
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget)
        (*widget)->setDepth((*widget)->depth() + amount);
}

void Widget::describe(Members<Widget>& members) {
    members.inherit<Element>();
    // Reads as unset unless both sides are given, and writing an unset value changes nothing, so a
    // lone width or height survives.
    members.setting(
        "size", [](const Widget& self) { return self.width_ && self.height_ ? self.size() : std::optional<Vec2>(); },
        [](Widget& self, std::optional<Vec2> size) {
            if (size) self.setSize(*size);
        });
    members.setting("width", &Widget::width_);
    members.setting("height", &Widget::height_);
    members.setting("pivot", &Widget::pivot_);
    members.setting("color", &Widget::color, &Widget::setColor);
    members.setting("alpha", &Widget::alpha, &Widget::setAlpha);
    members.setting("grey", &Widget::isGrey_);

    members.setting(
        "anchorTo", [](const Widget& self) { return self.anchors.target; },
        [](Widget& self, Ref<Widget> target) { self.anchors.target = target; });
    // The accessors copy `side`, because the parameter is gone once this call returns.
    const auto edge = [&](std::string_view name, std::optional<Vec2> Anchors::*side) {
        members.setting(
            name, [side](const Widget& self) { return self.anchors.*side; },
            [side](Widget& self, std::optional<Vec2> anchor) { self.anchors.*side = anchor; });
    };
    edge("anchorLeft", &Anchors::left);
    edge("anchorRight", &Anchors::right);
    edge("anchorBottom", &Anchors::bottom);
    edge("anchorTop", &Anchors::top);
}

}  // namespace velmora
