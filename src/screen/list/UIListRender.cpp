/*
 * Stores a cell's item and grid, then has the cell draw itself; the order matters, because
 * `ListCell` reads the stored item while drawing.
 */
#include "screen/list/UIListRender.h"

#include "platform/engine/ComponentType.h"
#include "platform/widgets/controls/Button.h"
#include "screen/list/UIList.h"

namespace velmora {

void UIListRender::installData(ListItem data, UIListGrid* grid, bool onlyRefreshData) {
    data_ = std::move(data);
    _masterGrid = grid;
    showData(onlyRefreshData);
}

void UIListRender::initSelectCallBack() {
    // The grid is looked up at the click, so `init` may call this before any grid has installed
    // the cell.
    object().getOrAdd<Button>().onClick = bind(this, [this] { _masterGrid->list->SelectOneRender(*this); });
}

void UIListRender::describe(Members<UIListRender>& members) {
    members.inherit<Component>();
}

}  // namespace velmora
