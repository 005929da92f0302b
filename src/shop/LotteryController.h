#pragma once

#include "platform/base/TypeInfo.h"
#include "screen/Screens.h"

namespace velmora {

/// The way into the summons and the recharge page, which are not in this build.
class LotteryController {
public:
    static LotteryController& instance() {
        static LotteryController controller;
        return controller;
    }

    void showLottery(int /*page*/ = 0, bool /*isLimitShop*/ = false) { featureUnavailable("Summons"); }

    static void describe(Members<LotteryController>& members);
};

}  // namespace velmora
