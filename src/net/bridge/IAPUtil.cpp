/*
 * Carries a purchase through the phone's store and hands the paid result to the game. The store
 * has to be initialised first; a purchase asked for earlier only starts that and ends there. The
 * store's answers arrive through the callbacks given in InitializePurchasing(), and a payment is
 * matched with its order in PendingPurchases before its pay form is posted through the host.
 * holdsVeil_ runs through these steps, so that the loading veil of a purchase is hidden no more
 * than once.
 */
#include "net/bridge/IAPUtil.h"

#include <set>

#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "net/bridge/PendingPurchases.h"
#include "net/bridge/PlatformInterface.h"
#include "net/bridge/VantorSDKCallBack.h"
#include "platform/base/Log.h"
#include "platform/host/HostBridge.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"
#include "screen/loading/LoadingController.h"

namespace velmora {

IAPUtil& IAPUtil::instance() {
    static IAPUtil util;
    return util;
}

std::vector<StoreProduct> IAPUtil::catalogue() {
    // The set drops duplicates: two offers with the same pay_sku, or an offer that shares its id
    // with an entry of productsIds, give one product.
    std::set<std::string> ids{"item1"};
    for (const auto& entry : PlatformInterface::instance().productsIds)
        ids.insert(entry.second);
    for (const auto& offer : tables().recharge.rows())
        ids.insert(offer->pay_sku);
    for (const auto& gift : tables().rechargeGift.rows())
        ids.insert(gift->pay_sku);
    std::vector<StoreProduct> products;
    // A table row without a pay_sku adds an empty id, which is skipped here. The id "item1" gets
    // the store id "local.item1".
    for (const std::string& id : ids)
        if (!id.empty()) products.push_back({.id = id, .storeSpecificId = "local." + id});
    return products;
}

bool IAPUtil::IsInitialized() const {
    return PurchaseService::instance().isInitialised();
}

void IAPUtil::InitializePurchasing() {
    // Calling this again is harmless while an initialisation runs or after one has succeeded.
    // After a failure initialising_ is false again, so the next call tries anew.
    if (IsInitialized() || initialising_) return;
    initialising_ = true;
    PurchaseService::instance().initialise(
        catalogue(), {.onInitialised = [this] { OnInitialized(); },
                      .onInitialiseFailed = [this](StoreFailure reason) { OnInitializeFailed(reason); },
                      .onPurchased = [this](const StorePurchase& purchase) { ProcessPurchase(purchase); },
                      .onPurchaseFailed = [this](const std::string& product,
                                                 StoreFailure reason) { OnPurchaseFailed(product, reason); }});
}

// The flag is cleared before the veil is hidden, so the various ends of a purchase can all call
// this. An initialisation that no purchase waits for leaves the flag false and so does not hide a
// veil that something else has shown.
void IAPUtil::release() {
    if (std::exchange(holdsVeil_, false)) LoadingController::instance().hideLoading();
}

void IAPUtil::OnInitialized() {
    initialising_ = false;
    log::info("OnInitialized: PASS");
    // A purchase that started the store cannot go on by itself; the player taps again.
    release();
}

void IAPUtil::OnInitializeFailed(StoreFailure reason) {
    initialising_ = false;
    log::info("OnInitializeFailed InitializationFailureReason:{}", nameOf(reason));
    // The first failure only hides the veil and sets fail_tips. The flag is not reset, so from the
    // second failure on the player also gets the message.
    if (!std::exchange(fail_tips, true)) return release();
    release();
    MessageBox::showMessage(lan("UI_iap_init_fail") + nameOf(reason), MessageBox::kOk);
}

void IAPUtil::BuyProductID(const std::string& productId) {
    // Set before the checks, because the early ends below rely on release(), which does nothing
    // while this is false.
    holdsVeil_ = true;
    if (!IsInitialized()) {
        log::info("BuyProductID FAIL. Not initialized.");
        // The veil goes with the answer of this initialisation.
        InitializePurchasing();
        return;
    }
    const StoreProduct* product = PurchaseService::instance().product(productId);
    if (!product || !product->purchasable) {
        log::info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        // The unpaid order is dropped; left in place, it could later be given the payment of
        // another purchase of the same product.
        PendingPurchases::instance().unpaid(productId);
        release();
        MessageText::AddMessageText(lan("UI_iap_unavailable"));
        return;
    }
    log::info("Purchasing product asychronously: '{}'", product->id);
    PurchaseService::instance().buy(productId);
}

std::string IAPUtil::GenPayForm(const StorePurchase& purchase) {
    try {
        const JsonData receipt = JsonMapper::ToObject(purchase.receipt);
        // Turns down a receipt that parses but is no object or lacks one of the two members read
        // below.
        if (receipt.GetJsonType() != JsonType::Object || !receipt.Contains("Store") || !receipt.Contains("Payload"))
            return {};
        return JsonData::object({{"productId", purchase.productId},
                                 {"storeSpecificId", purchase.storeSpecificId},
                                 {"developerPayload", receipt["Payload"].toText()},
                                 {"store", receipt["Store"].toText()}})
            .ToJson();
    } catch (const Error&) {
        // A malformed number is the number reader's error, not the JSON reader's.
        return {};
    }
}

void IAPUtil::ProcessPurchase(const StorePurchase& purchase) {
    log::info("ProcessPurchase: PASS. Product: '{}'", purchase.productId);
    auto& pending = PendingPurchases::instance();
    if (const auto known = pending.byTransaction(purchase.transactionId)) {
        // Handed over again: its order is known, and checks of it may be running already.
        return PendingPurchases::checkAgain(*known);
    }
    const std::string form = GenPayForm(purchase);
    if (form.empty()) {
        // It stays unfinished at the store, which hands it over again at the next start.
        log::error("ProcessPurchase: the receipt of '{}' does not decode", purchase.productId);
        release();
        MessageText::AddMessageText(lan("UI_iap_receipt_fail"));
        return;
    }
    if (!pending.paid(purchase.productId, purchase.transactionId, form)) {
        // Paid, but no order of ours awaits it. It stays with the store.
        log::error("ProcessPurchase: no order awaits '{}'", purchase.productId);
        release();
        return;
    }
    // The check's reply takes the veil away now.
    holdsVeil_ = false;
    // The form is parsed again so that "data" goes out as a nested object and not as a quoted
    // string. The payment is not finished at the store here; that waits for FinishPurchase().
    HostBridge::instance().post(
        VantorSDKCallBack::kReceiver,
        JsonData::object({{"callback", "pay_finish"}, {"data", JsonMapper::ToObject(form)}}).ToJson());
}

void IAPUtil::OnPurchaseFailed(const std::string& productId, StoreFailure reason) {
    log::info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, nameOf(reason));
    // A cancelled purchase drops its order just as a failed one does; only the message differs.
    PendingPurchases::instance().unpaid(productId);
    release();
    MessageText::AddMessageText(lan(reason == StoreFailure::Cancelled ? "UI_iap_cancelled" : "UI_iap_failed"));
}

void IAPUtil::FinishPurchase(const std::string& transactionId) {
    PurchaseService::instance().finish(transactionId);
}

void IAPUtil::RestorePurchases() {
    log::info("Restoring purchases is not supported on this platform.");
}

}  // namespace velmora
