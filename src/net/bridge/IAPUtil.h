#pragma once

#include <string>
#include <vector>

#include "platform/host/Store.h"

namespace velmora {

/// Between the game and the phone's store: starts purchases, and turns each payment the store reports into a pay form
/// for the publisher's callback. A payment is finished at the store only once the game server has settled its order.
class IAPUtil {
public:
    static IAPUtil& instance();

    void InitializePurchasing();
    bool IsInitialized() const;
    void BuyProductID(const std::string& productId);
    /// The game server has credited or refused the order of that payment.
    void FinishPurchase(const std::string& transactionId);
    /// Only one kind of phone's store hands earlier purchases back on request; here it logs that it cannot.
    void RestorePurchases();

    /// What the store sells: every product id that a purchase can ask for.
    static std::vector<StoreProduct> catalogue();
    /// The pay form's "data" of a payment, or empty when its receipt does not decode.
    static std::string GenPayForm(const StorePurchase& purchase);

private:
    IAPUtil() = default;
    void OnInitialized();
    void OnInitializeFailed(StoreFailure reason);
    void ProcessPurchase(const StorePurchase& purchase);
    void OnPurchaseFailed(const std::string& productId, StoreFailure reason);
    /// Takes the veil of the purchase away, once.
    void release();

    bool fail_tips = false;
    bool initialising_ = false;
    /// Whether a purchase's veil waits for one of the store's answers.
    bool holdsVeil_ = false;
};

}  // namespace velmora
