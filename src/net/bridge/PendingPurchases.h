#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/engine/Preferences.h"

namespace velmora {

/// One purchase from the order until the game server has settled it.
struct PendingPurchase {
    std::string orderId;
    std::string productId;
    /// Empty until the store has taken the money.
    std::string transactionId;
    /// The pay form's "data", as JSON text: what the order check sends.
    std::string payForm;
    /// The game server that took the order.
    std::string server;

    bool isPaid() const { return !transactionId.empty(); }
};

/// The purchases that the game server has not yet credited or refused, kept in a file of their own in the data folder,
/// so that a paid one outlives the game and is checked again at the next login.
class PendingPurchases {
public:
    static PendingPurchases& instance();

    void ordered(const std::string& orderId, const std::string& productId);
    /// Gives the newest unpaid order of that product the store's payment. None when no order awaits it.
    std::optional<PendingPurchase> paid(const std::string& productId, const std::string& transactionId,
                                        const std::string& payForm);
    /// The unpaid orders of that product go: the store took nothing.
    void unpaid(const std::string& productId);
    void settled(const std::string& orderId);

    std::optional<PendingPurchase> byTransaction(const std::string& transactionId);
    std::optional<PendingPurchase> byForm(const std::string& payForm);
    /// The paid ones of that player on the chosen game server, oldest first.
    std::vector<PendingPurchase> paidOf(long long uid);

    /// Starts the checks of a paid purchase that the store hands over again. The shop fills it.
    inline static CallbackOf<const PendingPurchase&> checkAgain;

private:
    PendingPurchases() = default;
    Preferences& file();
    std::vector<PendingPurchase> all();
    void keep(const PendingPurchase& purchase);

    std::unique_ptr<Preferences> file_;
};

}  // namespace velmora
