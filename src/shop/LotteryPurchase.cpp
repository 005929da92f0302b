// The purchase road of the lottery model: orders and their checks.

#include <algorithm>
#include <cmath>

#include "foundation/text/Lan.h"
#include "foundation/time/TimeDelayUtil.h"
#include "net/PlayerIdentity.h"
#include "net/Post.h"
#include "net/bridge/IAPUtil.h"
#include "net/bridge/PendingPurchases.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/base/Log.h"
#include "player/UserModel.h"
#include "player/records/PlainRecords.h"
#include "screen/dialogs/MessageText.h"
#include "screen/loading/LoadingController.h"
#include "shop/LotteryModel.h"

namespace velmora {
namespace {

// Sent with both the order and its check, so the two requests name the same payment channel.
constexpr std::string_view kPayway = "google";
// The codes that checkOrder() tells apart: the first and the last settle the order, the middle one
// asks again after a wait, and any other ends the chain with the order unsettled.
constexpr int kCredited = 11, kPending = 12, kRefused = 13;
/// The last check of a chain; later ones wait for the next login.
constexpr int kLastRetry = 10;
// In seconds. The wait doubles through 1, 2, 4, 8 and 16, and what would then be 32 is cut to
// this.
constexpr float kLongestWait = 20;

/// The answers of these actions come to the handler whatever their code.
const PostOptions kEveryAnswer{.veil = false, .refusal = Refusal::Silent, .neverReloads = true};

// The order id alone tells the offer, so a check made after a later login, with no tier at hand,
// can still give it back.
bool isOneYuanOffer(const std::string& orderId) {
    return orderId.starts_with("yiyuanchongzhi_");
}

}  // namespace

// Does not wait for the answer. A lost login is the one reply acted on: the veil comes down and a
// reload is offered.
void LotteryModel::buildOrder(const std::string& orderId) {
    last_orderId = orderId;
    PostOptions options = kEveryAnswer;
    options.onAnyReply = [](const Response& reply) {
        if (!reply.isLoginLost()) return;
        LoadingController::instance().hideLoading();
        offerReload(reply.message, MessageBox::kRestart);
    };
    post(ActionConfig::BORVANESY_BUILDORDER,
         {{"platformName", std::string(PlatformInterface::platformName)}, {"payway", kPayway}, {"orderId", orderId}},
         options, {});
}

void LotteryModel::commitUserPay(const std::string& ext_data, int retryTime) {
    const auto purchase = PendingPurchases::instance().byForm(ext_data);
    if (!purchase) {
        log::error("commitUserPay: no order has this pay form");
        LoadingController::instance().hideLoading();
        return;
    }
    // An order stays in checking_ until its chain ends, through the waits as well, so it has one
    // chain at a time. Each way out of a chain must erase it, or the order could not be checked
    // again while the game runs.
    if (!checking_.insert(purchase->orderId).second) {
        // The store handed it over twice, and its checks are running already: only the purchase's veil goes.
        if (retryTime == 0) LoadingController::instance().hideLoading();
        return;
    }
    checkOrder(*purchase, retryTime, retryTime == 0);
}

void LotteryModel::checkAgain(const PendingPurchase& purchase) {
    if (!checking_.insert(purchase.orderId).second) return;
    checkOrder(purchase, 0, false);
}

void LotteryModel::checkUnfinished() {
    IAPUtil::instance().InitializePurchasing();
    // checkAgain() passes over an order whose chain is still running, and holds no veil for the
    // others.
    for (const PendingPurchase& purchase : PendingPurchases::instance().paidOf(PlayerIdentity::currentOrNobody().uid))
        checkAgain(purchase);
}

// Both final answers, credited and refused, end here. The order leaves checking_ last, once
// neither the store nor the pending purchases are waiting for it.
void LotteryModel::settle(const PendingPurchase& purchase) {
    // The store first: should the game stop in between, the next login checks it again, and the server knows it.
    IAPUtil::instance().FinishPurchase(purchase.transactionId);
    PendingPurchases::instance().settled(purchase.orderId);
    checking_.erase(purchase.orderId);
}

void LotteryModel::checkOrder(const PendingPurchase& purchase, int retryTime, bool holdsVeil) {
    PostOptions options = kEveryAnswer;
    // The purchase is captured by value, because a chain with its waits outlasts the call that
    // began it, and settle() still needs the ids after the pending record has gone.
    options.onAnyReply = [this, purchase, retryTime, holdsVeil](const Response& reply) {
        if (holdsVeil) LoadingController::instance().hideLoading();
        if (reply.isLoginLost()) {
            checking_.erase(purchase.orderId);
            return offerReload(reply.message, MessageBox::kRestart);
        }
        switch (reply.outcome()) {
            case kCredited:
                settle(purchase);
                MessageText::AddMessageText(reply.message);
                creditedOrderId = purchase.orderId;
                OnRechargeSuccess();
                return;
            case kRefused:
                // The offer was marked as bought when the store reported the payment. Setting it
                // to 0 lets the next refresh of the sale list it again.
                settle(purchase);
                if (isOneYuanOffer(purchase.orderId) && UserModel::instance().timesVO)
                    UserModel::instance().timesVO->yiyuanBought = 0;
                MessageText::AddMessageText(reply.message);
                return;
            case kPending:
                // Check 1 comes a second after check 0, so its message is left out; the other
                // pending answers are told.
                if (retryTime != 1) MessageText::AddMessageTextAndFlyTime(reply.message, 0, 0, 3);
                if (retryTime >= kLastRetry) {
                    checking_.erase(purchase.orderId);
                    return;
                }
                // Check 0 is followed by a wait of 1 second, check 5 and those after it by 20, so
                // a chain that stays pending makes 11 checks with about 131 seconds of waiting.
                // The first answer has already taken the veil down, hence the false.
                TimeDelayUtil::instance().delaySeconds(
                    std::min(std::pow(2.0f, float(retryTime)), kLongestWait),
                    [this, purchase, retryTime] { checkOrder(purchase, retryTime + 1, false); });
                return;
            default:
                // The server has not settled it: it stays for the next login.
                checking_.erase(purchase.orderId);
                MessageText::AddMessageText(reply.message);
                return;
        }
    };
    post(ActionConfig::BORVANESY_CHECKORDER,
         {{"platformName", std::string(PlatformInterface::platformName)},
          {"payway", kPayway},
          {"orderId", purchase.orderId},
          {"ext_data", purchase.payForm}},
         options, {});
}

void LotteryModel::getUserGiftData(Callback callback) {
    post(ActionConfig::GETUSERGIFTDATA, {}, {.refusalWord = MessageBox::kOk, .reloadWord = MessageBox::kRestart},
         [this, callback](const Response& reply) {
             jdGift = reply.data["giftBuyData"];
             callback();
         });
}

}  // namespace velmora
