/*
 * Places a cell on each item that overlaps the list's window and recycles the rest. `Reposition`
 * sorts if the comparison is new, trims surplus cells, brings the view back into range, and then
 * lays out. Cells move between `renderDic`, which holds those in use with their indices, and
 * `renderCache`, which holds hidden spares; the pattern `render` is cloned only when no spare is
 * left.
 */
#include "screen/list/UIListGrid.h"

#include "platform/engine/ComponentType.h"
#include "platform/widgets/Panel.h"
#include "screen/list/UIList.h"

namespace velmora {
namespace {

void discard(const Ref<UIListRender>& cell) {
    if (!cell) return;
    cell->destory();
    cell->object().destroy();
}

}  // namespace

VELMORA_COMPONENT(UIListGrid);

void UIListGrid::onCreate() {
    if (!list) list = object().getInParents<UIList>();
    if (render) render->object().setActive(false);
}

void UIListGrid::Reposition() {
    if (!list) return;
    if (sm && sm != _lastSm) ForceSort();
    // With 7 cells in use, 3 spares and 8 items, all 10 become spares and 2 are destroyed. This
    // and `keepInRange` come before the layout, because moving the view changes which items it
    // must cover.
    if (list->count() < std::ssize(renderCache) + std::ssize(renderDic)) resetAllRenderToCache(list->count());
    list->keepInRange();
    layOut();
}

void UIListGrid::layOut() {
    // A copy of the pointer, so that the items outlive the layout even if a handler gives the list
    // new data.
    const std::shared_ptr<const ListData> data = list->data();
    // When the view moves from items 0-5 to 2-7, the cells of 2-5 stay, and those of 0 and 1
    // become spares in time to be taken for 6 and 7.
    std::vector<Installed> leaving = std::exchange(renderDic, {});
    std::vector<int> entering;
    for (const int index : indicesInView()) {
        if (const Ref<UIListRender> cell = takeCellOf(leaving, data->at(index), index)) {
            renderDic.push_back({index, cell});
        } else {
            entering.push_back(index);
        }
    }

    for (const auto& [index, cell] : leaving)
        if (cell) uninstall(*cell);
    // A row that cannot be shown leaves the others.
    drawEach(std::vector(renderDic), [&](const Installed& installed) {
        installed.cell->object().setLocalPosition(positionOf(installed.index));
        installed.cell->installData(data->at(installed.index), this, true);
    });
    drawEach(entering, [&](int index) {
        UIListRender& cell = takeSpare();
        // Recorded before it is filled, so that a cell whose drawing fails still belongs to the
        // grid and can be recycled later.
        renderDic.push_back({index, cell});
        cell.object().setActive(true);
        cell.object().setLocalPosition(positionOf(index));
        cell.installData(data->at(index), this, false);
        onInstallOneRender(cell);
    });
    // Kept cells come before entering ones: after a scroll back the order may be 3, 4, 1, 2, while
    // `renders` promises the order of the items.
    std::ranges::sort(renderDic, {}, &Installed::index);
}

Ref<UIListRender> UIListGrid::takeCellOf(std::vector<Installed>& cells, const ListItem& item, int index) {
    const auto found = std::ranges::find_if(cells, [&](const Installed& held) {
        // Comparable items are matched by value, so a cell follows its item to a new index after a
        // sort; others are matched by index alone.
        return held.cell && (item.isComparable() ? held.cell->data() == item : held.index == index);
    });
    if (found == cells.end()) return nullptr;
    const Ref<UIListRender> cell = found->cell;
    // A cell is given out once, so two equal items in view get a cell each.
    cells.erase(found);
    return cell;
}

UIListRender& UIListGrid::takeSpare() {
    std::erase(renderCache, Ref<UIListRender>());
    if (renderCache.empty()) {
        auto& cell = render->object().clone(&object()).require<UIListRender>();
        cell.object().setLocalScale(Vec3::all(1));
        cell.init();
        return cell;
    }
    // The spare put away last goes first. Popping drops only the reference, not the cell.
    UIListRender& cell = *renderCache.back();
    renderCache.pop_back();
    cell.unInstallData();
    return cell;
}

void UIListGrid::uninstall(UIListRender& cell) {
    renderCache.push_back(cell);
    // Its place may be in view, if its item has left the list or the view scrolls back.
    cell.object().setActive(false);
    // The handler runs before the cell clears itself, so it can still use what `unInstallData`
    // lets go.
    onUninstallOneRender(cell);
    cell.unInstallData();
}

void UIListGrid::ForceSort() {
    if (!sm || !list) return;
    // Sorts the vector that the caller may share. Items set later under the same `sm` keep their
    // own order until this is called again.
    list->data()->sort(sm);
    _lastSm = sm;
}

void UIListGrid::resetAllRenderToCache(int dataCount) {
    for (const auto& [index, cell] : std::exchange(renderDic, {}))
        if (cell) uninstall(*cell);
    // A negative count is taken as zero and leaves no spares.
    while (std::ssize(renderCache) > std::max(dataCount, 0)) {
        discard(renderCache.back());
        renderCache.pop_back();
    }
}

void UIListGrid::destory() {
    for (; !renderCache.empty(); renderCache.pop_back())
        discard(renderCache.back());
    for (const auto& [index, cell] : std::exchange(renderDic, {}))
        discard(cell);
    // Without a pattern no new cell can be cloned, so `render` must be set again before the grid
    // is reused.
    render = nullptr;
    onInstallOneRender = onUninstallOneRender = nullptr;
}

std::vector<UIListRender*> UIListGrid::renders() const {
    std::vector<UIListRender*> cells;
    for (const auto& [index, cell] : renderDic)
        if (cell) cells.push_back(cell.get());
    return cells;
}

Vec2 UIListGrid::positionOf(int index) const {
    // The centre of the cell, with y falling downwards. For an offset of (0, -80), cells of 100 by
    // 40 and a grid at (10, 0), it is (60, -100).
    return offsetOf(index) + Vec2{cellWidth, -cellHeight} / 2 + object().localPosition().xy();
}

Rect UIListGrid::contentBox(int count) const {
    const Vec2 corner = object().localPosition().xy();
    const Vec2 size = extentOf(count) * Vec2{cellWidth, cellHeight};
    return toListSpace().bounds({{corner.x, corner.y - size.y}, {corner.x + size.x, corner.y}});
}

/// From local placements alone, so that it holds while the window around the list grows from nothing.
Affine UIListGrid::toListSpace() const {
    Affine mapping;
    // Stops below the list, whose own placement is left out. Each outer holder is multiplied on
    // the left, so the innermost applies first.
    for (const SceneObject* holder = &object(); holder && holder != &list->object(); holder = holder->parent())
        mapping = holder->toParent() * mapping;
    return mapping;
}

std::vector<int> UIListGrid::indicesInView() const {
    const Affine mapping = toListSpace();
    const Rect window = list->panel().clipRect();
    const Vec2 cellSize = mapping.direction({cellWidth, cellHeight}).xy();
    std::vector<int> indices;
    // Tests every index, but only with arithmetic; a cell that is partly in the window counts as
    // in view.
    for (int index = 0, count = list->count(); index < count; ++index)
        if (Rect::around(mapping.point(positionOf(index)).xy(), cellSize).overlaps(window)) indices.push_back(index);
    return indices;
}

void UIListGrid::describe(Members<UIListGrid>& members) {
    members.inherit<Grid>();
    VELMORA_SETTINGS(members, list, render);
}

}  // namespace velmora
