#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace velmora {

class LuckyWheelView;

/// Opens and closes the lucky wheel.
class LuckyWheelController {
public:
    static LuckyWheelController& instance();

    /// Fetches the player's activity data first; `call` runs just before the screen opens.
    void ShowView(Callback call = {});
    void HideView();
    bool isShowing() const;

    Ref<LuckyWheelView> _view;
};

}  // namespace velmora
