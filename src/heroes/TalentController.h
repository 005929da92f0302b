#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace velmora {

class TalentView;

/// The way into the talents.
class TalentController {
public:
    static TalentController& instance();

    /// Fetches the talents, then opens their screen. Nothing opens when the request fails. Its return button goes back
    /// by `onReturn` when one is given, else to the main page.
    void ShowView(Callback onReturn = {});
    void HideView();
    /// What the return button does.
    void Return();

    Ref<TalentView> _view;

private:
    Callback onReturn_;
};

}  // namespace velmora
