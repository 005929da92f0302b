#pragma once

#include "screen/View.h"
#include "screen/list/ListItem.h"

namespace velmora {

class UIListGrid;

/// A cell of a recycled list, which shows one item after another. Cells derive from `ListCell`.
class UIListRender : public View {
public:
    const ListItem& data() const { return data_; }
    /// Null until a grid has installed it.
    UIListGrid* masterGrid() const { return _masterGrid.get(); }

    /// `onlyRefreshData` is true when it showed this item already. `grid` is null for a cell used on its own.
    void installData(ListItem data, UIListGrid* grid, bool onlyRefreshData);
    /// When it stops showing its item, and again when it is taken for another.
    virtual void unInstallData() {}
    /// Just before the grid destroys it.
    virtual void destory() {}
    /// Once on a fresh copy, before its first item.
    virtual void init() {}
    /// Makes the whole cell a button that reports to the list's `onRenderSelected`.
    virtual void initSelectCallBack();

    static void describe(Members<UIListRender>& members);

protected:
    virtual void showData(bool onlyRefreshData) = 0;

private:
    ListItem data_;
    Ref<UIListGrid> _masterGrid;
};

/// A cell for items of type `T`.
template <class T>
class ListCell : public UIListRender {
public:
    const T& item() const { return data().template as<T>(); }

protected:
    /// Fills every widget: the cell still shows whatever it showed last.
    virtual void installData(const T& item, bool onlyRefreshData) = 0;

private:
    void showData(bool onlyRefreshData) final { installData(item(), onlyRefreshData); }
};

}  // namespace velmora
