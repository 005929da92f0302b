#pragma once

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
};

}  // namespace velmora
