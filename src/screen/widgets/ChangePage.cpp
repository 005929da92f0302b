/*
 * Keeps a page index over a list of items and reports each change through `OnChange`. Buttons,
 * `setData` and outside callers all go through `setCurrIndex`, which refreshes the display only
 * once `Init` has found the buttons. Data may therefore be set before `Init`, which then shows the
 * index itself.
 */
#include "screen/widgets/ChangePage.h"

#include "platform/base/Format.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"

namespace velmora {
namespace {

/// No page has it, so the next turn always counts as a change.
constexpr int kUnturned = -2;

}  // namespace

VELMORA_COMPONENT(ChangePage);

void ChangePage::Init(bool isCircle) {
    if (std::exchange(_init, true)) return;
    if (!left) left = button("btn_left");
    if (!right) right = button("btn_right");
    left->onClick = bind(this, &ChangePage::OnLeftClick);
    right->onClick = bind(this, &ChangePage::OnRightClick);
    _isCircle = isCircle;
    if (_curr >= 0) showIndex();
}

void ChangePage::setData(std::vector<ListItem> pages) {
    _data = std::move(pages);
    // Without this, new data set while page 0 is showing would be taken for no change, and neither
    // label nor listener would hear of it.
    _curr = kUnturned;
    setCurrIndex(0);
}

void ChangePage::setCurrIndex(int index) {
    if (index == _curr) return;
    _curr = index;
    if (_init) showIndex();
    OnChange(*this);
}

void ChangePage::showIndex() {
    if (!_isCircle) {
        // Without wrap-around the end buttons are disabled; with it both stay usable.
        right->setInteractable(_curr > 0);
        left->setInteractable(_curr >= 0 && _curr < pageCount() - 1);
    }
    // An empty list reads "1/1", since `setData` still selects index 0 and the total is raised to
    // 1.
    if (has("label")) label("label").setText(formatText("{0}/{1}", _curr + 1, std::max(pageCount(), 1)));
}

ListItem ChangePage::currData() const {
    return _curr >= 0 && _curr < pageCount() ? _data[std::size_t(_curr)] : ListItem();
}

void ChangePage::OnLeftClick() {
    // With wrap-around and 3 pages, index 2 goes to 0 here, and `OnRightClick` takes 0 back to 2.
    setCurrIndex(_isCircle && _curr + 1 >= pageCount() ? 0 : _curr + 1);
}

void ChangePage::OnRightClick() {
    setCurrIndex(_isCircle && _curr <= 0 ? std::max(pageCount() - 1, 0) : _curr - 1);
}

void ChangePage::onDestroy() {
    for (const Ref<Button>& arrow : {left, right})
        if (arrow) arrow->onClick.clear();
}

void ChangePage::describe(Members<ChangePage>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, left, right);
}

}  // namespace velmora
