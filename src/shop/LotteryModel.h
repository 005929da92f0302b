#pragma once

#include <optional>
#include <set>
#include <string>

#include "foundation/json/JsonData.h"
#include "net/bridge/PendingPurchases.h"
#include "net/http/Response.h"
#include "platform/base/Callback.h"

namespace velmora {

/// The player's summon counters and free-summon clock, as the server last told them, and the requests that summon; and
/// the purchases' news.
class LotteryModel {
public:
    /// How the summon screen pays for a row: its normal price (and the free summon), its advanced price, or diamonds.
    /// The draw panel asks for one draw with the first and for ten with the second.
    enum class Pay { Normal = 1, Advanced = 2, Diamonds = 3 };

    static LotteryModel& instance();

    /// Calls back after a refusal too, with the counters as they were.
    void getUserLottery(Callback callback = {});
    /// Fetches the counters once for each player, unless a reply has brought them already.
    void fetchCountersOnce();
    /// Summons from a row of the summon table. Calls back with the reply whatever its code, after the box of a refusal.
    void doLottery(int lotteryId, int type, CallbackOf<const Response&> callback = {});
    /// The summon of an activity that a script starts. Calls back on success only.
    void DoXianShiLottery(int type, int itemType, CallbackOf<const Response&> callback = {});
    /// Trades summon currency for a good of the row's exchange. Calls back on success only.
    void ExchangeItem(int lotteryId, int exchangeId, Callback callback = {});

    /// Whether a free summon may be taken now.
    bool hasFreeSummon() const;
    /// Seconds until the next free summon; 0 while one waits, and none once the day's are taken.
    std::optional<int> secondsToFreeSummon() const;
    /// From the constant "freeLotteryTime"; 0 and 0 without it.
    static int freeSummonInterval();
    static int freeSummonsADay();

    /// Server seconds of the last free summon.
    int lastFreeLotteryTime = 0;
    int advancedLotteryTimes = 0;
    int superLotteryTimes = 0;
    /// Free summons taken on the server's day.
    int todayFreeTime = 0;

    /// Runs when the server has confirmed a purchase.
    CallbackList<> OnRechargeSuccess;

    // The purchase road (LotteryPurchase.cpp).

    /// Tells the game server of an order before the store takes the money.
    void buildOrder(const std::string& orderId);
    /// A seller's completion: checks the order of that pay form, and again while the server has not seen the payment.
    void commitUserPay(const std::string& ext_data, int retryTime = 0);
    /// After a login: every paid purchase of the player that the server has not settled is checked again.
    void checkUnfinished();
    /// The purchase counts of the monthly gift packs, into `jdGift`.
    void getUserGiftData(Callback callback = {});

    /// The order that was registered last. Each chain of checks keeps its own.
    std::string last_orderId;
    /// The order of the purchase whose credit `OnRechargeSuccess` is telling of.
    std::string creditedOrderId;
    JsonData jdGift;

private:
    LotteryModel();
    /// The counters are the player's; the purchases' handlers stay with the screens that added them.
    void forgetPlayer();
    void takeCounters(const JsonData& counters);
    /// What a summon grants goes to the player's things and the roster before the screen hears of it.
    static void takeSummon(const Response& reply);

    bool hasAskedForCounters_ = false;

    /// One check of an order, and those that follow it while the server says pending.
    void checkOrder(const PendingPurchase& purchase, int retryTime, bool holdsVeil);
    void checkAgain(const PendingPurchase& purchase);
    void settle(const PendingPurchase& purchase);
    /// The orders whose checks are running.
    std::set<std::string> checking_;
};

}  // namespace velmora
