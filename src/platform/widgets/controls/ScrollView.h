#pragma once

#include "platform/base/EnumNames.h"
#include "platform/widgets/input/Control.h"

namespace velmora {

class Panel;
class ScrollBar;

enum class Movement { Horizontal, Vertical, Both };
VELMORA_ENUM_NAMES(Movement, Horizontal, Vertical, Both);

/// Moves the content of the clipping panel on its object. A drag anywhere in the window scrolls it, also one that
/// begins on a button; a fling coasts on, and content pulled past its end springs back.
class ScrollView : public Control {
public:
    Panel& panel() const;
    /// The box of the whole content, in the panel's space.
    virtual Rect bounds() const;

    /// How far it is scrolled: 0 at the left or top end, 1 at the other. 0 when the content fits exactly.
    Vec2 getDragAmount() const;
    /// Jumps there, along the axes on which it moves.
    void setDragAmount(Vec2 amount);
    void resetPosition() { setDragAmount({}); }
    /// Moves the content, with no regard for its ends.
    void moveBy(Vec2 distance);
    /// Takes back at once whatever lies beyond the ends.
    void restrictWithinBounds() { moveBy(wayBack()); }
    bool isDragging() const { return isDragging_; }

    Movement movement = Movement::Vertical;
    Ref<ScrollBar> horizontalBar, verticalBar;
    /// Content smaller than the window counts as filling it from the top left corner.
    bool alwaysTop = false;
    /// Its children are switched off while they are far out of view.
    Ref<SceneObject> optimizeParent;
    /// Whether it stands at that end, for scripts.
    bool m_isLeft = false, m_isRight = false, m_isTop = false, m_isBottom = false;

    bool claimsDrag(Vec2 travel) const override;
    void handleDragStart() override;
    void handleDrag(Vec2 step) override;
    void handleDragEnd() override;
    void handleWheel(float notches) override;

    static void describe(Members<ScrollView>& members);

protected:
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDisable() override;

    /// Once in each frame in which the window has moved over the content.
    virtual void onScrolled();
    /// Applies `alwaysTop`.
    Rect padded(Rect content) const;

private:
    /// 1 for each axis on which it moves, else 0.
    Vec2 axes() const;
    /// The window without its soft edges.
    Rect clearWindow() const;
    /// The move that brings the content back between its ends.
    Vec2 wayBack() const;
    void coast(float seconds);
    void stop();
    void followBars(float);
    void updateScrollbars();
    void updateEdgeFlags(const Rect& content);

    Vec2 lastClipOff;
    Vec2 velocity_, draggedThisFrame_;
    bool isDragging_ = false;
    bool isCoasting_ = false;
    bool isWritingBars_ = false;
};

}  // namespace velmora
