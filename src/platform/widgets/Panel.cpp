/*
 * Draws the widgets that belong to one panel. `draw` gathers them through `collect`, which walks
 * down the tree and stops at nested panels, then sorts them by depth and submits those near the
 * visible window. Alpha and depth are handed down during the walk, so the widgets below need not
 * climb the tree for them. Enabling a panel adds it to the panel stack, and disabling takes it
 * out.
 */
#include "platform/widgets/Panel.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/graphics/Display.h"
#include "platform/widgets/PanelStack.h"
#include "platform/widgets/Widget.h"

namespace velmora {
namespace {

constexpr float kFaintestAlpha = 0.002f;
/// Outlines and inline pictures reach a little beyond their widget.
constexpr Vec2 kOverhang{32, 32};

// Rectangles that miss each other give an empty one rather than one turned inside out: x from 0 to
// 10 and from 20 to 30 gives 20 to 20.
Rect intersection(const Rect& a, const Rect& b) {
    const Vec2 min{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    return {min, {std::max(min.x, std::min(a.max.x, b.max.x)), std::max(min.y, std::min(a.max.y, b.max.y))}};
}

}  // namespace

VELMORA_COMPONENT(Panel);

Panel* Panel::parentPanel() const {
    return object().parent() ? object().parent()->getInParents<Panel>() : nullptr;
}

Panel& Panel::screen() {
    Panel* above = parentPanel();
    // An unset depth compares as less than any number, so only a depth of the panel's own can lift
    // it out of its screen.
    return !above || above->holdsScreens || ownDepth() >= kTopDepth ? *this : above->screen();
}

int Panel::inheritedDepth() const {
    const Panel* above = parentPanel();
    return above ? above->depth() : 0;
}

std::optional<Clip> Panel::worldClip() const {
    const Panel* above = parentPanel();
    const std::optional<Clip> outer = above ? above->worldClip() : std::nullopt;
    if (!clips()) return outer;
    const Affine& toWorld = object().toWorld();
    const Rect area = toWorld.bounds(clipRect());
    // The area is cut down by the windows above, but the softness is that of the innermost
    // clipping panel alone.
    return Clip{outer ? intersection(area, outer->area) : area, softness * magnification(toWorld)};
}

bool Panel::shows(Vec2 worldPoint) const {
    const std::optional<Clip> clip = worldClip();
    return !clip || clip->area.contains(worldPoint);
}

void Panel::draw(DrawList& list) {
    const Widget* own = object().get<Widget>();
    entries_.clear();
    // `collect` visits only children, so a widget on the panel's own object is added here.
    if (own && own->isEnabled()) entries_.push_back({own, own->depth(), finalAlpha()});
    collect(object(), own ? own->depth() : 0, finalAlpha());
    // An unstable sort could shuffle widgets of equal depth out of tree order.
    std::ranges::stable_sort(entries_, {}, &Entry::depth);

    const std::optional<Clip> clip = worldClip();
    const Rect window = clip ? clip->area : Display::kView;
    const Rect reach{window.min - kOverhang, window.max + kOverhang};
    list.setClip(clip);
    for (const auto& [widget, depth, alpha] : entries_) {
        if (!widget->worldRect().overlaps(reach)) continue;
        list.setColorMatrix(widget->isGrey() ? std::optional(ColorMatrix::grey()) : std::nullopt);
        widget->draw(list, widget->object().toWorld(), widget->color().withAlpha(alpha));
    }
}

void Panel::collect(const SceneObject& holder, int depth, float alpha) {
    if (alpha < kFaintestAlpha) return;
    for (const SceneObject* child : holder.childList()) {
        if (!child->isActive() || child->isDoomed() || child->get<Panel>()) continue;
        Entry entry{child->get<Widget>(), depth, alpha};
        if (entry.widget) {
            entry.depth = entry.widget->ownDepth().value_or(depth);
            entry.alpha *= entry.widget->alpha();
            // A disabled widget is not drawn, yet its depth and alpha still reach its children.
            if (entry.widget->isEnabled() && entry.alpha >= kFaintestAlpha) entries_.push_back(entry);
        }
        collect(*child, entry.depth, entry.alpha);
    }
}

void Panel::onEnable() {
    panelStack::add(*this);
    setShown(true);
}

void Panel::onDisable() {
    panelStack::remove(*this);
    setShown(false);
}

void Panel::describe(Members<Panel>& members) {
    members.inherit<Element>();
    members.setting("alpha", &Panel::alpha, &Panel::setAlpha);
    members.setting("queue", &Panel::queue_);
    members.setting("clip", &Panel::clipSize);
    VELMORA_SETTINGS(members, clipCenter, clipOffset, softness, holdsScreens);
    members.property("startingRenderQueue", &Panel::startingRenderQueue, &Panel::setStartingRenderQueue);
}

}  // namespace velmora
