#pragma once

#include "platform/widgets/Widget.h"

namespace velmora {

/// `Horizontal` fills rows from the left, `Vertical` fills columns from the top.
enum class Arrangement { Horizontal, Vertical };
VELMORA_ENUM_NAMES(Arrangement, Horizontal, Vertical);

/// Puts its active children on evenly spaced places, at its start and whenever it is asked to.
class Grid : public Component {
public:
    virtual void reposition();

    Arrangement arrangement = Arrangement::Horizontal;
    /// 0 for one endless line.
    int maxPerLine = 0;
    float cellWidth = 100, cellHeight = 100;
    /// Which place lies at the grid's own position: the first by default, the middle of them all for `Center`.
    Pivot pivot = Pivot::TopLeft;

    static void describe(Members<Grid>& members);

protected:
    void onStart() override { reposition(); }

    /// From the first place to the one of that number.
    Vec2 offsetOf(int index) const;
    /// How many columns and rows so many cells take up, if the lines are counted as full.
    Vec2 extentOf(int count) const;
};

}  // namespace velmora
