/*
 * Stores purchases as JSON records under their order ids and finds them again by product,
 * transaction, pay form or player. A record starts in ordered() without a transaction id, gets one
 * in paid(), and is removed by unpaid() or settled(). The lookups are built on all(), which reads
 * the records and sorts them by the serial number that keep() takes from a counter in the same
 * file.
 */
#include "net/bridge/PendingPurchases.h"

#include <algorithm>

#include "foundation/json/JsonData.h"
#include "foundation/json/JsonMapper.h"
#include "net/UrlConfig.h"
#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/engine/Folders.h"

namespace velmora {
namespace {

// The counter lies in the same file as the orders, so all() has to skip this key.
constexpr std::string_view kSerial = "#serial";

/// The player's uid is the order id's fourth part.
std::string uidOf(const std::string& orderId) {
    // "yueka_4.99_1700000000_77_3" splits into yueka, 4.99, 1700000000, 77 and 3, which gives
    // "77". A purchase key with an underscore of its own would shift the parts.
    const auto parts = text::split(orderId, '_');
    return parts.size() >= 4 ? std::string(parts[3]) : std::string{};
}

/// With its serial number. One that does not read, cut short by a full disk say, is passed over: it must not cost the
/// other purchases.
std::optional<std::pair<int, PendingPurchase>> readRecord(const Preferences& file, const std::string& orderId) try {
    const JsonData record = JsonMapper::ToObject(file.getString(orderId));
    if (!record.IsObject()) throw FormatError("it is no record");
    return std::pair(record["serial"].toInt(),
                     PendingPurchase{orderId, record["productId"].toText(), record["transactionId"].toText(),
                                     record["payForm"].toText(), record["server"].toText()});
} catch (const Error& error) {
    log::warning("The unsettled purchase {} is passed over: {}", orderId, error.what());
    return std::nullopt;
}

}  // namespace

PendingPurchases& PendingPurchases::instance() {
    static PendingPurchases purchases;
    return purchases;
}

// The reference is good only until the next call, which replaces file_ and destroys the object
// behind it.
Preferences& PendingPurchases::file() {
    const std::string name = folders::hasData() ? (folders::data() / "purchases.txt").string() : std::string{};
    // Read afresh each time: another run of the game on the same folder may have settled some.
    file_ = std::make_unique<Preferences>(name);
    return *file_;
}

std::vector<PendingPurchase> PendingPurchases::all() {
    std::vector<std::pair<int, PendingPurchase>> numbered;
    for (const std::string& key : file().keys()) {
        if (key == kSerial) continue;
        if (auto record = readRecord(file(), key)) numbered.push_back(std::move(*record));
    }
    // Serials follow the order in which the purchases were first kept, which the order of the keys
    // need not do. paid() and paidOf() rely on this.
    std::ranges::sort(numbered, {}, &std::pair<int, PendingPurchase>::first);
    std::vector<PendingPurchase> purchases;
    for (auto& entry : numbered)
        purchases.push_back(std::move(entry.second));
    return purchases;
}

void PendingPurchases::keep(const PendingPurchase& purchase) {
    // One that does not read is written anew.
    const auto earlier = file().has(purchase.orderId) ? readRecord(file(), purchase.orderId) : std::nullopt;
    int serial = earlier ? earlier->first : 0;
    // Zero stands for not numbered yet. With 7 in the counter a new order gets 8, while an order
    // that is kept again once paid retains its number and so its place.
    if (serial == 0) {
        serial = file().getInt(kSerial) + 1;
        file().setInt(kSerial, serial);
    }
    file().setString(purchase.orderId, JsonData::object({{"serial", serial},
                                                         {"productId", purchase.productId},
                                                         {"transactionId", purchase.transactionId},
                                                         {"payForm", purchase.payForm},
                                                         {"server", purchase.server}})
                                           .ToJson());
}

void PendingPurchases::ordered(const std::string& orderId, const std::string& productId) {
    // transactionId stays empty, which is what makes isPaid() false for the new record.
    keep({.orderId = orderId, .productId = productId, .server = UrlConfig::server});
}

std::optional<PendingPurchase> PendingPurchases::paid(const std::string& productId, const std::string& transactionId,
                                                      const std::string& payForm) {
    auto purchases = all();
    // The search runs from the back: with unpaid orders 3 and 5 for one product, the payment goes
    // to 5, and 3 stays unpaid.
    const auto newest = std::ranges::find_if(purchases.rbegin(), purchases.rend(), [&](const PendingPurchase& p) {
        return !p.isPaid() && p.productId == productId;
    });
    if (newest == purchases.rend()) return std::nullopt;
    newest->transactionId = transactionId;
    newest->payForm = payForm;
    keep(*newest);
    return *newest;
}

void PendingPurchases::unpaid(const std::string& productId) {
    // Paid records of the same product stay, since the server has yet to settle them.
    for (const PendingPurchase& purchase : all())
        if (!purchase.isPaid() && purchase.productId == productId) file().remove(purchase.orderId);
}

void PendingPurchases::settled(const std::string& orderId) {
    file().remove(orderId);
}

std::optional<PendingPurchase> PendingPurchases::byTransaction(const std::string& transactionId) {
    // The isPaid() test keeps an empty transaction id from matching the orders that have none yet.
    for (PendingPurchase& purchase : all())
        if (purchase.isPaid() && purchase.transactionId == transactionId) return purchase;
    return std::nullopt;
}

std::optional<PendingPurchase> PendingPurchases::byForm(const std::string& payForm) {
    // The texts are compared exactly, so a form that was parsed and written out again matches only
    // if its members come out in the same order and spelling.
    for (PendingPurchase& purchase : all())
        if (purchase.isPaid() && purchase.payForm == payForm) return purchase;
    return std::nullopt;
}

// The server is compared as well as the uid; a record from another server stays in the file until
// that server is chosen.
std::vector<PendingPurchase> PendingPurchases::paidOf(long long uid) {
    std::vector<PendingPurchase> found;
    for (PendingPurchase& purchase : all())
        if (purchase.isPaid() && purchase.server == UrlConfig::server && uidOf(purchase.orderId) == std::to_string(uid))
            found.push_back(std::move(purchase));
    return found;
}

}  // namespace velmora
