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

}  // namespace velmora
