#pragma once

#include "common/rewards/GetSomethingView.h"
#include "driver/Driver.h"

namespace velmora {

/// Waits for the box of rewards to come up, then closes it and any that follow it.
inline void closeRewards(Driver& driver) {
    driver.untilIdle();
    driver.until(&GetSomethingView::isShowing);
    while (GetSomethingView::isShowing()) {
        GetSomethingView::HideView();
        driver.step();
    }
}

/// Takes a won stage fight's result from its title through the chest and its rewards to the buttons.
inline void openChest(Driver& driver) {
    constexpr std::string_view kResultPage = "FightResultDungeon/Panel/Sprite";
    driver.tap(kResultPage);
    for (driver.untilIdle(); GetSomethingView::isShowing(); driver.step(2))
        GetSomethingView::HideView();
    driver.tap(kResultPage);
    driver.wait(1);
}

}  // namespace velmora
