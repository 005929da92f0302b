/*
 * Holds the items of a scrolling list and leaves the cells to its grid. New data only puts the old
 * cells away; `refresh`, which scrolling also calls, has the grid lay them out.
 */
#include "screen/list/UIList.h"

#include <numeric>

#include "platform/engine/ComponentType.h"

namespace velmora {
namespace {

constexpr std::size_t kTestItemCount = 1003;

}  // namespace

VELMORA_COMPONENT(UIList);

void UIList::onCreate() {
    ScrollView::onCreate();
    if (!dataGrid) dataGrid = object().getInChildren<UIListGrid>();
}

void UIList::replaceData(std::shared_ptr<ListData> data) {
    if (!data->identity()) throw NullError("a list was given no vector of items");
    // Runs while `data_` is still the old list, so uninstall handlers see the items that their
    // cells showed. The same vector skips this, and its cells stay matched to their items.
    if (dataGrid && data->identity() != data_->identity()) dataGrid->resetAllRenderToCache(data->size());
    alwaysTop = true;
    data_ = std::move(data);
}

void UIList::refresh() {
    if (dataGrid) dataGrid->Reposition();
}

void UIList::destory() {
    if (dataGrid) dataGrid->destory();
    onRenderSelected.clear();
}

Rect UIList::bounds() const {
    return dataGrid && dataGrid->list ? padded(dataGrid->contentBox(count())) : Rect{};
}

void UIList::keepInRange() {
    // Going from 50 items to 20 pulls the view back; going from 20 to 50 does not. The new count
    // is stored first, so a refresh during the move does not repeat it.
    if (std::exchange(laidOutCount_, count()) > count()) restrictWithinBounds();
}

void UIList::buildTestData() {
    if (count() > 0) return;
    std::vector<int> numbers(kTestItemCount);
    std::iota(numbers.begin(), numbers.end(), 0);
    setData(std::move(numbers));
}

void UIList::showDataLen() const {
    log::error("data len is {}", count());
}

void UIList::describe(Members<UIList>& members) {
    members.inherit<ScrollView>();
    VELMORA_SETTINGS(members, dataGrid);
    VELMORA_METHODS(members, refresh, buildTestData, showDataLen);
}

}  // namespace velmora
