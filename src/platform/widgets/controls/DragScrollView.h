#pragma once

#include "platform/widgets/input/Control.h"

namespace velmora {

class ScrollView;

/// Forwards the drags on its object to a scroll view. What lies inside the view needs none.
class DragScrollView : public Control {
public:
    /// By default the one above it.
    Ref<ScrollView> scrollView;

    bool claimsDrag(Vec2 travel) const override;
    void handleDragStart() override;
    void handleDrag(Vec2 step) override;
    void handleDragEnd() override;
    void handleWheel(float notches) override;

    static void describe(Members<DragScrollView>& members);

private:
    /// Null while it is switched off.
    ScrollView* target() const;
};

}  // namespace velmora
