#pragma once

#include <string>

#include "platform/base/Callback.h"
#include "platform/base/TypeInfo.h"

namespace velmora {

class LotteryView;
class LotteryVL;

/// The way into the summon screen, and into the recharge screen.
class LotteryController {
public:
    static LotteryController& instance();

    /// Page 0 is the summon screen, any other the recharge screen, over the summon screen when that is open.
    /// `isLimitShop` says that the break-through shop opened it, and is to be shown again when it closes.
    void showLottery(int selectPage = 0, bool isLimitShop = false);
    void hideLottery();
    /// Fetches the counters, and opens the summon screen once they are there, or when the fetch has failed.
    void ShowLotteryNew();
    void HideLotteryNew();
    /// A script's summon, which the summon screen shows alone. A refused one opens nothing.
    void ShowLotteryNewLua(int type, int itemType);
    void ShowHeroReview(const std::string& /*heroIds*/) {}
    /// Whether the recharge screen is open; the summon screen does not count.
    bool IsViewOpen() const;

    bool _islimitShop = false;
    /// A slot for scripts and for the chapter screen, which stores how to open it again.
    Callback EventHideLotteryVL;

    static void describe(Members<LotteryController>& members);

private:
    Ref<LotteryView> _lv_new;
    Ref<LotteryVL> _lv;
};

}  // namespace velmora
