#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace velmora {

class LuckBoxView;

/// Opens and closes the lucky chest.
class LuckBoxController {
public:
    static LuckBoxController& instance();

    /// Fetches the chest first. When it does not open, `whenNotOpened` brings back what the opener put away.
    void ShowLuckBox(Callback whenNotOpened = {});
    void HideView();
    bool isShowing() const;

    Ref<LuckBoxView> _view;
};

}  // namespace velmora
