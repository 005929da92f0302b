#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/engine/Preferences.h"

namespace velmora {

/// A product as the store lists it: the game's id and the store's own.
struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    bool purchasable = true;
};

/// A payment that the store has taken. It is handed over again, at every start, until it is finished.
struct StorePurchase {
    std::string productId;
    std::string storeSpecificId;
    std::string transactionId;
    /// JSON text with "Store" and "Payload".
    std::string receipt;
};

enum class StoreFailure { None, NotInitialised, Unavailable, Cancelled, PaymentDeclined, Unknown };
const char* nameOf(StoreFailure reason);

/// Hears what the store has to say. All on the main thread.
struct StoreListener {
    Callback onInitialised;
    CallbackOf<StoreFailure> onInitialiseFailed;
    CallbackOf<const StorePurchase&> onPurchased;
    CallbackOf<const std::string&, StoreFailure> onPurchaseFailed;
};

/// The phone's purchase service: a catalogue, purchases by product id, and purchases that stay with it until the game
/// says that they are finished. Answers come later, never within the call.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    /// The one the game uses; the local stand-in unless a port has set another.
    static PurchaseService& instance();
    static void use(std::unique_ptr<PurchaseService> service);

    /// Delivers every unfinished purchase again once it is initialised.
    virtual void initialise(std::vector<StoreProduct> catalogue, StoreListener listener) = 0;
    virtual bool isInitialised() const = 0;
    virtual const StoreProduct* product(const std::string& id) const = 0;
    virtual void buy(const std::string& productId) = 0;
    /// Forgets a purchase: it will not be delivered again.
    virtual void finish(const std::string& transactionId) = 0;
};

/// A store on this machine that takes no money. The driver and the tests tell it how the next purchase goes. What it
/// has sold and not yet been told is finished lives in a file of the data folder, so that it outlasts the game.
class LocalStore : public PurchaseService {
public:
    enum class Outcome { Pays, Fails, Cancels, PaysTwice, FailsToInitialise };

    static LocalStore& instance();

    void initialise(std::vector<StoreProduct> catalogue, StoreListener listener) override;
    bool isInitialised() const override { return initialised_; }
    const StoreProduct* product(const std::string& id) const override;
    void buy(const std::string& productId) override;
    void finish(const std::string& transactionId) override;

    /// How every later purchase, or initialisation, goes.
    Outcome outcome = Outcome::Pays;
    /// The transactions not yet finished.
    std::vector<std::string> unfinished() const;

private:
    LocalStore();
    Preferences& ledger();
    void runDue();
    void later(Callback call);
    void deliver(const std::string& transactionId, const std::string& productId);

    std::map<std::string, StoreProduct> catalogue_;
    StoreListener listener_;
    bool initialised_ = false;
    std::unique_ptr<Preferences> ledger_;
    std::vector<Callback> due_;
};

}  // namespace velmora
