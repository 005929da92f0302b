/*
 * Places the active children at steps of the cell size, rightwards and downwards, in the order of
 * the child list. `reposition` first finds how far the places reach, then shifts them all so that
 * the one chosen by `pivot` lies at the grid's origin.
 */
#include "platform/widgets/layout/Grid.h"

#include "platform/engine/ComponentType.h"

namespace velmora {

VELMORA_COMPONENT(Grid);

void Grid::reposition() {
    std::vector<SceneObject*> cells = object().children();
    std::erase_if(cells, [](const SceneObject* cell) { return !cell->isActiveSelf(); });

    Vec2 span;
    // Rows go down, so the farthest y is the smallest.
    for (int index = 0; index < std::ssize(cells); ++index)
        span = {std::max(span.x, offsetOf(index).x), std::min(span.y, offsetOf(index).y)};
    // The pivots are listed row by row, three to a row.
    const Vec2 origin = span * Vec2{float(int(pivot) % 3), float(int(pivot) / 3)} / 2;

    int index = 0;
    for (SceneObject* cell : cells)
        cell->setLocalPosition({offsetOf(index++) - origin, cell->localPosition().z});
}

Vec2 Grid::offsetOf(int index) const {
    const auto along = float(maxPerLine > 0 ? index % maxPerLine : index);
    const auto line = float(maxPerLine > 0 ? index / maxPerLine : 0);
    return (arrangement == Arrangement::Horizontal ? Vec2{along, line} : Vec2{line, along}) *
           Vec2{cellWidth, -cellHeight};
}

Vec2 Grid::extentOf(int count) const {
    const auto along = float(maxPerLine > 0 ? maxPerLine : count);
    // Rounds up, so that a line begun counts: 7 cells at 3 per line take 3 lines.
    const auto lines = float(maxPerLine > 0 ? (count + maxPerLine - 1) / maxPerLine : 1);
    return arrangement == Arrangement::Horizontal ? Vec2{along, lines} : Vec2{lines, along};
}

void Grid::describe(Members<Grid>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, arrangement, maxPerLine, cellWidth, cellHeight, pivot);
    VELMORA_METHODS(members, reposition);
}

}  // namespace velmora
