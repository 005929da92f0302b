#pragma once

#include "platform/widgets/controls/ScrollView.h"
#include "screen/list/UIListGrid.h"

namespace velmora {

/// A scroll view that shows any number of items through a handful of cells.
class UIList : public ScrollView {
public:
    /// Shows these items from the start: what most screens need.
    template <class T>
    void show(std::vector<T> items) {
        setData(std::move(items));
        resetPosition();
        refresh();
    }
    /// Replaces the items. Nothing is laid out until `refresh`, and the view stays where it is.
    template <class T>
    void setData(std::vector<T> items) {
        setData(std::make_shared<std::vector<T>>(std::move(items)));
    }
    /// Shares the vector with the caller, and sorts it in place. Setting the same one again keeps the cells.
    template <class T>
    void setData(std::shared_ptr<std::vector<T>> items) {
        replaceData(std::make_shared<ListDataOf<T>>(std::move(items)));
    }

    const std::shared_ptr<ListData>& data() const { return data_; }
    int count() const { return data_->size(); }
    /// To read, or to change before a `refresh`. Throws `ArgumentError` when they are of another type.
    template <class T>
    std::vector<T>& items() const {
        if (const auto* typed = dynamic_cast<ListDataOf<T>*>(data_.get())) return *typed->items;
        throw ArgumentError("the list holds items of another type");
    }
    /// The cells in view, in the order of their items.
    template <std::derived_from<UIListRender> Cell>
    std::vector<Cell*> cells() const {
        std::vector<Cell*> found;
        for (UIListRender* cell : dataGrid->renders())
            found.push_back(&dynamic_cast<Cell&>(*cell));
        return found;
    }

    void refresh();
    /// Makes a method that takes the list's own kind of cell the only selection handler.
    template <class Owner, std::derived_from<UIListRender> Cell>
    void onSelect(Owner* owner, void (Owner::*method)(Cell&)) {
        onRenderSelected = bind(owner, [=](UIListRender& cell) { (owner->*method)(dynamic_cast<Cell&>(cell)); });
    }
    void SelectOneRender(UIListRender& target) { onRenderSelected(target); }
    void destory();

    /// Around all items, not only those that have cells. It is plain arithmetic, and so is never stale.
    Rect bounds() const override;
    /// Comes back from beyond the end of a list that has shrunk.
    void keepInRange();

    void buildTestData();
    void showDataLen() const;

    /// By default the one below it.
    Ref<UIListGrid> dataGrid;
    CallbackList<UIListRender&> onRenderSelected;

    static void describe(Members<UIList>& members);

protected:
    void onCreate() override;
    void onScrolled() override { refresh(); }

private:
    void replaceData(std::shared_ptr<ListData> data);

    std::shared_ptr<ListData> data_ = std::make_shared<ListDataOf<int>>(std::make_shared<std::vector<int>>());
    int laidOutCount_ = 0;
};

}  // namespace velmora
