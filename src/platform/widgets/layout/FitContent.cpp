#include "platform/widgets/layout/FitContent.h"

#include "platform/engine/ComponentType.h"
#include "platform/widgets/Widget.h"

namespace velmora {
namespace {

Rect placedRect(const Widget& widget) {
    const Vec2 at = widget.object().localPosition().xy();
    const Rect own = widget.localRect();
    return {own.min + at, own.max + at};
}

/// A limit of 0 is none.
float limited(float length, float least, float most) {
    if (most > 0) length = std::min(length, most);
    return std::max(length, least);
}

}  // namespace

VELMORA_COMPONENT(FitContent);

Widget& FitContent::widget() const {
    Widget* own = object().get<Widget>();
    if (!own) throw NullError("A fitted object needs a widget to fit: " + object().name());
    return *own;
}

void FitContent::onCreate() {
    home_ = centreOf(placedRect(widget()));
}

void FitContent::onLateUpdate() {
    if (live) fit();
}

Vec2 FitContent::centreOf(const Rect& inParent) const {
    Vec3 point(inParent.center());
    if (!keepCentred) return point.xy();
    for (const SceneObject* space = object().parent(); space && space != keepCentred->parent(); space = space->parent())
        point = space->toParent().point(point);
    return point.xy();
}

void FitContent::fit() {
    const SceneObject* space = object().parent();
    if (!content || !space) return;
    const std::vector<FitContent*> inner = content->getAllInChildren<FitContent>();
    for (auto each = inner.rbegin(); each != inner.rend(); ++each)
        if (*each != this) (*each)->fit();

    Widget& own = widget();
    const std::optional<Rect> covered = Widget::boundsOf(*content, *space);
    const Rect wanted = covered ? Rect{covered->min - margin.min, covered->max + margin.max}
                                : Rect::around(placedRect(own).center(), {});
    const Vec2 size{limited(wanted.width(), minSize.x, maxSize.x), limited(wanted.height(), minSize.y, maxSize.y)};
    own.setSize(size);
    if (!staysPut) {
        const Rect around = Rect::around(wanted.center(), size);
        object().setLocalPosition({around.min + size * own.pivotFraction(), object().localPosition().z});
    }
    const Rect box = placedRect(own);

    if (keepCentred) {
        const Vec2 shift = home_ - centreOf(box);
        keepCentred->setLocalPosition(keepCentred->localPosition() + Vec3(shift));
    }
    followers();
}

void FitContent::followers() const {
    const Widget& own = widget();
    const auto follow = [&](const SceneObject& other, bool isChild) {
        Widget* follower = other.get<Widget>();
        if (!follower || follower == &own) return;
        const Widget::Anchors& anchors = follower->anchors;
        const bool isTied = anchors.left || anchors.right || anchors.bottom || anchors.top;
        if (isTied && (anchors.target.get() == &own || (isChild && !anchors.target))) follower->applyAnchors();
    };
    for (const SceneObject* sibling : object().parent()->childList())
        follow(*sibling, false);
    for (const SceneObject* child : object().childList())
        follow(*child, true);
}

void FitContent::describe(Members<FitContent>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, content, margin, minSize, maxSize, staysPut, live, keepCentred);
    VELMORA_METHODS(members, fit);
}

}  // namespace velmora
