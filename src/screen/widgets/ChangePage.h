#pragma once

#include "screen/View.h"
#include "screen/list/ListItem.h"

namespace velmora {

/// A pager: "btn_left" turns to the next page, "btn_right" to the one before, and "label" reads "2/5".
class ChangePage : public View {
public:
    /// Only the first call counts; the start hook makes one without wrap-around.
    void Init(bool isCircle);

    /// Turns to the first page.
    template <class T>
    void setData(const std::vector<T>& pages) {
        std::vector<ListItem> items;
        for (const T& page : pages)
            items.push_back(ListItem::of(page));
        setData(std::move(items));
    }
    void setData(std::vector<ListItem> pages);
    const std::vector<ListItem>& data() const { return _data; }

    int currIndex() const { return _curr; }
    void setCurrIndex(int index);
    /// Empty when there is no such page.
    ListItem currData() const;

    void OnLeftClick();
    void OnRightClick();

    Ref<Button> left, right;
    CallbackOf<ChangePage&> OnChange;

    static void describe(Members<ChangePage>& members);

protected:
    void onStart() override { Init(false); }
    void onDestroy() override;

private:
    int pageCount() const { return int(_data.size()); }
    void showIndex();

    std::vector<ListItem> _data;
    int _curr = -1;
    bool _isCircle = false;
    bool _init = false;
};

}  // namespace velmora
