#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace velmora {

class VIPView;

/// Opens and closes the VIP screen, over whatever screen asked for it.
class VIPController {
public:
    static VIPController& instance();

    /// `jumpCb` closes the screen beneath when the VIP screen leads the player elsewhere.
    void ShowView(Callback jumpCb = {});
    void HideView();
    bool isShowing() const;

private:
    Ref<VIPView> _view;
};

}  // namespace velmora
