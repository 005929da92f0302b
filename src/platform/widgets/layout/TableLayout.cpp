/*
 * Measures the active children in the table's space, takes the widest of each column, then walks
 * the cells in order with `corner` as the top left of the next one. Widths need a pass of their
 * own, because a later row may widen a column.
 */
#include "platform/widgets/layout/TableLayout.h"

#include "platform/engine/ComponentType.h"
#include "platform/widgets/Widget.h"

namespace velmora {
namespace {

struct Cell {
    SceneObject* object;
    Rect box;
};

std::vector<Cell> cellsOf(const SceneObject& table) {
    std::vector<Cell> cells;
    for (SceneObject* child : table.children()) {
        if (!child->isActiveSelf()) continue;
        const Vec2 place = child->localPosition().xy();
        // A child without widgets counts as an empty box at its own position.
        cells.push_back({child, Widget::boundsOf(*child, table).value_or(Rect{place, place})});
    }
    return cells;
}

}  // namespace

VELMORA_COMPONENT(TableLayout);

void TableLayout::reposition() {
    const std::vector<Cell> cells = cellsOf(object());
    // Zero only when there are no cells, and then neither loop reaches the division.
    const std::size_t perRow = columns > 0 ? std::size_t(columns) : cells.size();
    std::vector<float> widths(perRow);
    for (std::size_t index = 0; index < cells.size(); ++index)
        widths[index % perRow] = std::max(widths[index % perRow], cells[index].box.width());

    Vec2 corner;
    float rowHeight = 0;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const auto& [child, box] = cells[index];
        // Reads the finished row's height and resets it for the next: 40 high with a padding of 10
        // moves the corner down by 50.
        if (index > 0 && index % perRow == 0) corner = {0, corner.y - std::exchange(rowHeight, 0) - padding.y};
        // Moves the child by the distance from its box to the corner, so its pivot does not
        // matter.
        child->setLocalPosition(child->localPosition() + (corner - Vec2{box.min.x, box.max.y}));
        corner.x += widths[index % perRow] + padding.x;
        rowHeight = std::max(rowHeight, box.height());
    }
}

void TableLayout::describe(Members<TableLayout>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, columns, padding);
    VELMORA_METHODS(members, reposition);
}

}  // namespace velmora
