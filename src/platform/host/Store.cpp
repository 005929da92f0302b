/*
 * Picks the purchase service in use and plays a store on this machine. Both initialise and buy
 * only queue their answers; the start of a frame runs the queue, which reports to the listener.
 * initialise comes first, since purchases are answered with the catalogue and listener it sets. A
 * paid purchase enters the ledger before it is delivered and stays until finish removes it, so
 * that a later initialise can deliver it again.
 */
#include "platform/host/Store.h"

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/engine/Folders.h"
#include "platform/engine/Scene.h"

namespace velmora {
namespace {

// Empty until a service is set, or after use(nullptr); instance() then falls back to the local
// store. Setting another destroys the one before, and references to it die.
std::unique_ptr<PurchaseService>& chosen() {
    static std::unique_ptr<PurchaseService> service;
    return service;
}

constexpr std::string_view kStoreName = "LocalStore";
constexpr std::string_view kNextNumber = "next";

}  // namespace

const char* nameOf(StoreFailure reason) {
    switch (reason) {
        case StoreFailure::None: return "None";
        case StoreFailure::NotInitialised: return "PurchasingUnavailable";
        case StoreFailure::Unavailable: return "ProductUnavailable";
        case StoreFailure::Cancelled: return "UserCancelled";
        case StoreFailure::PaymentDeclined: return "PaymentDeclined";
        case StoreFailure::Unknown: return "Unknown";
    }
    return "Unknown";
}

PurchaseService& PurchaseService::instance() {
    return chosen() ? *chosen() : LocalStore::instance();
}

void PurchaseService::use(std::unique_ptr<PurchaseService> service) {
    chosen() = std::move(service);
}

LocalStore& LocalStore::instance() {
    static LocalStore store;
    return store;
}

// Replaces the ledger object on each call, so a reference from an earlier call is dead after the
// next.
Preferences& LocalStore::ledger() {
    const auto file = folders::hasData() ? folders::data() / "store.txt" : std::filesystem::path{};
    ledger_ = std::make_unique<Preferences>(file);
    return *ledger_;
}

void LocalStore::later(Callback call) {
    // The store answers from its own screen, so never within the call; the frame after is soon enough.
    due_.push_back(std::move(call));
}

LocalStore::LocalStore() {
    Scene::instance().frameBegins.add(bind(this, &LocalStore::runDue));
}

void LocalStore::runDue() {
    // The queue is emptied before its calls run: a purchase that a listener starts here joins the
    // new queue and is answered a frame later.
    for (const Callback& call : std::exchange(due_, {}))
        log::guarded(call);
}

void LocalStore::initialise(std::vector<StoreProduct> catalogue, StoreListener listener) {
    catalogue_.clear();
    for (auto& product : catalogue)
        catalogue_[product.id] = std::move(product);
    listener_ = std::move(listener);
    later([this] {
        // Read when the answer runs, whereas buy notes the outcome at the time of its call.
        if (outcome == Outcome::FailsToInitialise) return listener_.onInitialiseFailed(StoreFailure::NotInitialised);
        initialised_ = true;
        listener_.onInitialised();
        // The list is a copy, so a listener may finish purchases while the loop runs.
        for (const std::string& transaction : unfinished())
            deliver(transaction, ledger().getString(transaction));
    });
}

const StoreProduct* LocalStore::product(const std::string& id) const {
    const auto found = catalogue_.find(id);
    return found == catalogue_.end() ? nullptr : &found->second;
}

void LocalStore::buy(const std::string& productId) {
    const Outcome now = outcome;
    later([this, productId, now] {
        if (now == Outcome::Fails) return listener_.onPurchaseFailed(productId, StoreFailure::PaymentDeclined);
        if (now == Outcome::Cancels) return listener_.onPurchaseFailed(productId, StoreFailure::Cancelled);
        if (!product(productId)) return listener_.onPurchaseFailed(productId, StoreFailure::Unavailable);
        const int number = ledger().getInt(kNextNumber, 1);
        ledger().setInt(kNextNumber, number + 1);
        // With no number stored yet, this is LS.000001 and the next number becomes 2.
        const std::string transaction = fmt::format("LS.{:06}", number);
        // Paid: from here on the store keeps it until it is told to forget it.
        ledger().setString(transaction, productId);
        deliver(transaction, productId);
        // Comes with the same transaction id, even if the listener finished it during the first
        // delivery.
        if (now == Outcome::PaysTwice) deliver(transaction, productId);
    });
}

void LocalStore::deliver(const std::string& transactionId, const std::string& productId) {
    // An unfinished purchase may be of a product that the present catalogue lacks; the game's id
    // then stands in for the store's.
    const StoreProduct* listed = product(productId);
    listener_.onPurchased({.productId = productId,
                           .storeSpecificId = listed ? listed->storeSpecificId : productId,
                           .transactionId = transactionId,
                           .receipt = fmt::format(R"({{"Store":"{}","TransactionID":"{}","Payload":"{}"}})", kStoreName,
                                                  transactionId, transactionId)});
}

void LocalStore::finish(const std::string& transactionId) {
    log::info("The store forgets {}", transactionId);
    ledger().remove(transactionId);
}

std::vector<std::string> LocalStore::unfinished() const {
    std::vector<std::string> found;
    // Each key but the counter is taken for a transaction, so nothing else may be kept in the
    // ledger.
    for (const std::string& key : const_cast<LocalStore&>(*this).ledger().keys())
        if (key != kNextNumber) found.push_back(key);
    return found;
}

}  // namespace velmora
