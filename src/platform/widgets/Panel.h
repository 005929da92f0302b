#pragma once

#include <optional>
#include <vector>

#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/graphics/Drawable.h"
#include "platform/widgets/Element.h"

namespace velmora {

class Widget;

/// Draws the widgets below it, as far as the next panel, and may clip them. PanelStack.h tells the order of panels.
class Panel : public Element, public Drawable {
public:
    /// From this depth on, a panel inside a screen rises above the other screens too.
    static constexpr int kTopDepth = 5000;

    /// Where it stands among figures.
    int startingRenderQueue() const { return queue_.value_or(DrawOrder::kDefaultQueue); }
    void setStartingRenderQueue(int queue) { queue_ = queue; }
    /// A panel without a queue of its own keeps above every panel of lower depth.
    bool hasOwnQueue() const { return queue_.has_value(); }

    /// The outermost panel of the screen that this one belongs to; perhaps itself.
    Panel& screen();
    Panel* parentPanel() const;

    bool clips() const { return clipSize.x > 0 && clipSize.y > 0; }
    /// Its own window, in its local space.
    Rect clipRect() const { return Rect::around(clipCenter + clipOffset, clipSize); }
    /// What its own window and those of the panels above leave visible; empty when none of them clips.
    std::optional<Clip> worldClip() const;
    bool shows(Vec2 worldPoint) const;

    DrawOrder drawOrder() const override { return {startingRenderQueue()}; }
    void draw(DrawList& list) override;

    /// No clipping while this is zero.
    Vec2 clipSize;
    Vec2 clipCenter;
    /// A scroll view moves the panel one way and this the other, so that the window stays in place.
    Vec2 clipOffset;
    /// Widgets fade out over this distance inside the window's edges.
    Vec2 softness;
    /// Marks the interface root: each panel directly inside it is a screen.
    bool holdsScreens = false;

    static void describe(Members<Panel>& members);

protected:
    void onEnable() override;
    void onDisable() override;
    int inheritedDepth() const override;

private:
    struct Entry {
        const Widget* widget;
        int depth;
        float alpha;
    };

    void collect(const SceneObject& holder, int depth, float alpha);

    std::optional<int> queue_;
    /// Kept between frames only for its capacity.
    std::vector<Entry> entries_;
};

}  // namespace velmora
