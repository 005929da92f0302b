#pragma once

#include "platform/base/Geometry.h"
#include "platform/engine/Component.h"

namespace velmora {

/// Lays its active children out in rows, to the right of and below its own position, at its start and whenever it is
/// asked to. Each column is as wide, and each row as high, as the widgets of its largest child.
class TableLayout : public Component {
public:
    void reposition();

    /// 0 for a single row.
    int columns = 1;
    /// The gap between columns and between rows.
    Vec2 padding;

    static void describe(Members<TableLayout>& members);

protected:
    void onStart() override { reposition(); }
};

}  // namespace velmora
