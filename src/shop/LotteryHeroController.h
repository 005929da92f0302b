#pragma once

#include "platform/base/Ref.h"

namespace velmora {

class LotteryHeroView;

/// Opens and closes the limited summon of a featured hero.
class LotteryHeroController {
public:
    static LotteryHeroController& instance();

    /// Whether the event is on: a reply has brought it, and its time has not run out.
    bool isOffered() const;
    /// Fetches the event afresh, and opens the screen if it is still on. The way in for a button.
    void openIfOffered();

    /// In place of the town; the event must be on.
    void ShowLotteryHeroView();
    void HideLotteryHeroView();

private:
    Ref<LotteryHeroView> _view;
};

}  // namespace velmora
