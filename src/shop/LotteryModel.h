#pragma once

#include "platform/base/Callback.h"

namespace velmora {

/// The player's summon counters and free-summon clock, as the server last told them, and the purchases' news.
class LotteryModel {
public:
    static LotteryModel& instance();

    /// Calls back after a refusal too, with the counters as they were.
    void getUserLottery(Callback callback = {});
    /// Fetches the counters once for each player, unless a reply has brought them already.
    void fetchCountersOnce();

    /// Whether the daily free summon may be taken now.
    bool hasFreeSummon() const;

    /// Server seconds of the last free summon.
    int lastFreeLotteryTime = 0;
    int advancedLotteryTimes = 0;
    int superLotteryTimes = 0;
    /// Free summons taken on the server's day.
    int todayFreeTime = 0;

    /// Runs when the server has confirmed a purchase.
    CallbackList<> OnRechargeSuccess;

private:
    LotteryModel();
    /// The counters are the player's; the purchases' handlers stay with the screens that added them.
    void forgetPlayer();

    bool hasAskedForCounters_ = false;
};

}  // namespace velmora
