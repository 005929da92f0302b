#pragma once

#include "platform/base/Ref.h"

namespace velmora {

class WeiTuoTaskView;

/// Opens and closes the commissions, over the campaign's map, which stays beneath.
class WeiTuoTaskController {
public:
    static WeiTuoTaskController& instance();

    /// Fetches the commissions first; a refusal leaves the map as it was.
    void ShowView();
    void HideView();
    bool isShowing() const;

    Ref<WeiTuoTaskView> view;
};

}  // namespace velmora
