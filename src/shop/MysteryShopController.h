#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace velmora {

class MysteryShopView;

/// Opens and closes the shop screen, of which there is at most one.
class MysteryShopController {
public:
    static MysteryShopController& instance();

    /// Fetches the lucky shop first, and opens the screen on its answer. `toggleIndex` is a tab of `MysteryShopView`;
    /// the mine panel asks for `MysteryShopView::kFromMine`. When the screen cannot open, `whenNotOpened` brings back
    /// the screen that the opener has put away.
    void ShowView(int toggleIndex = 0, bool isLucky = false, Callback whenNotOpened = {});
    void HideView();
    bool isShowing() const;

private:
    void open(int toggleIndex, bool isLucky);

    Ref<MysteryShopView> _view;
};

}  // namespace velmora
