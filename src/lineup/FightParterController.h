#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace velmora {

class FightParterView;

/// The way into the line-up screen, which serves every mode: set `FightController::currFightType` first.
class FightParterController {
public:
    static FightParterController& instance();

    void ShowView();
    void HideView();

    Ref<FightParterView> view;
    /// Runs when the player lets go of a card of the bottom row, once the line-up has its new order.
    CallbackList<> cardDropped;
};

}  // namespace velmora
