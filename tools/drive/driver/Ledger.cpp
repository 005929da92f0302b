/*
 * Compares what the local server has saved with what the client's models hold, and gives either
 * one summary line or a `DriveError` that lists the differences. `checkLedger` first brings the
 * client to rest, then takes a `Books` through profile, bag and purchases. A mismatch does not
 * throw on the spot: it is appended to the shared `disagreements`, so that one run can report
 * several, and each check returns its part of the summary. The purchase check joins the store's
 * file, the order checks that the server received and the buyers' saved orders, with the
 * transaction as the common key.
 */
#include "driver/Ledger.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "driver/Driver.h"
#include "net/PlayerIdentity.h"
#include "net/UrlConfig.h"
#include "net/bridge/PendingPurchases.h"
#include "platform/engine/Folders.h"
#include "platform/engine/Preferences.h"
#include "platform/host/Store.h"
#include "player/UserModel.h"
#include "player/records/PlainRecords.h"
#include "shop/LotteryModel.h"

namespace velmora {
namespace {

using nlohmann::json;

/// Long enough for a delayed reply to come and for an order check that the store has not yet confirmed to ask again.
constexpr double kSettling = 15;
constexpr double kIdleTimeout = 120;

// Holds the driver by reference, so it must not outlive it. `disagreements` keeps the order in
// which the checks found them, which is also the order of the final message.
struct Books {
    Driver& driver;
    std::vector<std::string> disagreements;

    template <class... Args>
    void disagree(fmt::format_string<Args...> format, Args&&... arguments) {
        disagreements.push_back(fmt::format(format, std::forward<Args>(arguments)...));
    }

    // A null document or a client without user info is no disagreement: the returned text says so
    // and nothing is compared.
    std::string checkProfile(const json& profile) {
        const auto& shown = UserModel::instance().userInfo();
        if (!shown || profile.is_null()) return "no profile yet";
        // The first member of each pair serves twice, as the key in the saved document and as the
        // word in the message, so renaming one for readability would break the lookup.
        const std::pair<const char*, int> fields[] = {{"coin", shown->coin},     {"rmb", shown->rmb},
                                                      {"energy", shown->energy}, {"juanxianZhi", shown->juanxianZhi},
                                                      {"level", shown->level},   {"exp", shown->exp}};
        for (const auto& [field, seen] : fields) {
            // A field that the save lacks counts as 0, so it agrees with a client that shows 0.
            const int kept = profile.value(field, 0);
            if (kept != seen) disagree("the server keeps {} {}, and the client shows {}", kept, field, seen);
        }
        return fmt::format("gold {}, diamonds {}, energy {}", shown->coin, shown->rmb, shown->energy);
    }

    // Turns both sides into maps from stack id to the pair (item type, count) and compares them in
    // both directions. With 7: (62, 5) kept and 7: (62, 3) shown, the message is "the server keeps
    // 5 of item 62 in stack 7, and the client shows 3 of item 62".
    std::string checkBag(const json& items) {
        std::map<int, std::pair<int, int>> kept, shown;
        // Empty stacks are left out here and on the client's side below, so a stack that one side
        // keeps with 0 and the other has dropped makes no difference.
        if (items.is_array())
            for (const json& stack : items)
                if (stack.value("num", 0) != 0) kept[stack.at("id")] = {stack.at("itemType"), stack.at("num")};
        for (const auto& stack : UserModel::instance().userItems)
            if (stack && stack->num != 0) shown[stack->id] = {stack->itemType, stack->num};
        for (const auto& [id, stack] : kept) {
            const auto found = shown.find(id);
            if (found == shown.end())
                disagree("the server keeps {} of item {} in stack {}, which the client does not show", stack.second,
                         stack.first, id);
            else if (found->second != stack)
                disagree("the server keeps {} of item {} in stack {}, and the client shows {} of item {}", stack.second,
                         stack.first, id, found->second.second, found->second.first);
        }
        // Looks just for ids that the server lacks, since the loop above has already compared the
        // stacks that both sides have.
        for (const auto& [id, stack] : shown)
            if (!kept.contains(id))
                disagree("the client shows {} of item {} in stack {}, which the server does not keep", stack.second,
                         stack.first, id);
        return fmt::format("{} stacks in the bag", kept.size());
    }

    /// The orders whose checks named the transaction, with what the server keeps of them.
    static std::string describeOrdersOf(const std::string& transaction,
                                        const std::map<std::string, std::set<std::string>>& transactionsOf,
                                        const json& orders) {
        std::string found;
        // The map runs from order to transactions, so the way back from a transaction has to go
        // through the whole of it. More than one order may match, and each adds its own bracket.
        for (const auto& [orderId, transactions] : transactionsOf)
            if (transactions.contains(transaction))
                found +=
                    fmt::format(" (order {}: {})", orderId,
                                orders.is_object() && orders.contains(orderId) ? orders.at(orderId).dump() : "unknown");
        return found.empty() ? " (no check named it)" : found;
    }

    /// The store numbers its transactions from 1 and keeps the next number; it forgets those that are finished. A
    /// player may have bought as several characters, on several game servers: an order id ends in its buyer's uid.
    std::string checkPurchases() {
        const Preferences store(folders::hasData() ? folders::data() / "store.txt" : std::filesystem::path{});
        // With `next` at 4 there were 3 payments, LS.000001 to LS.000003. The default of 1 makes
        // it 0 for a store that has sold nothing, and the loop over payments does not run.
        const int paid = store.getInt("next", 1) - 1;
        std::set<std::string> unfinished;
        for (const std::string& transaction : LocalStore::instance().unfinished())
            unfinished.insert(transaction);

        // The transaction of each order, by the pay forms of its checks, and the buyers.
        std::map<std::string, std::set<std::string>> transactionsOf;
        std::set<int> buyers;
        // An order may be checked several times. The set folds repeats of one transaction
        // together, so its size goes above 1 just when an order was checked with different
        // transactions.
        for (const LocalServer::Fields& check : driver.server().received("Borvanesy.checkOrder")) {
            const std::string& orderId = check.at("orderId");
            // Parsing without exceptions gives a discarded value for bad text, and that is no
            // object: such a check names no transaction, but its buyer is still noted below.
            const auto form = json::parse(check.at("ext_data"), nullptr, false);
            if (form.is_object() && form.contains("developerPayload"))
                transactionsOf[orderId].insert(form.at("developerPayload").get<std::string>());
            if (const auto uid = buyerOf(orderId)) buyers.insert(*uid);
        }

        std::map<std::string, std::string> orderOfTransaction;
        json orders = json::object();
        double credited = 0;
        int creditedCount = 0;
        for (const int uid : buyers) {
            const json own = savedDocument(uid, "orders");
            double creditedToBuyer = 0;
            if (own.is_object())
                for (const auto& [orderId, order] : own.items()) {
                    // Orders of the different buyers are gathered in one object so that
                    // `describeOrdersOf` can quote them after this loop.
                    orders[orderId] = order;
                    const std::string status = order.value("status", "");
                    // An order in another state has settled nothing. If its transaction is
                    // finished all the same, the loop over the payments reports it.
                    if (status != "credited" && status != "refused") continue;
                    // For an order that no check named, `[]` puts in an empty set, and the order
                    // is reported as settled with 0 transactions.
                    const auto& transactions = transactionsOf[orderId];
                    if (transactions.size() != 1) {
                        disagree("order {} was settled with {} transactions", orderId, transactions.size());
                        continue;
                    }
                    const std::string& transaction = *transactions.begin();
                    // `emplace` leaves an earlier entry in place and points to it, so the message
                    // can name both orders. Refused orders are entered too, because a refusal also
                    // settles the transaction.
                    const auto [earlier, isFirst] = orderOfTransaction.emplace(transaction, orderId);
                    if (!isFirst)
                        disagree("transaction {} settled both order {} and order {}", transaction, earlier->second,
                                 orderId);
                    if (status == "credited") {
                        creditedToBuyer += order.value("price", 0.0);
                        ++creditedCount;
                    }
                }
            const json vip = savedDocument(uid, "vip");
            const double counted = vip.is_object() ? vip.value("recharge_num", 0.0) : 0.0;
            // Half a cent of tolerance: sums of prices such as 4.99 are not exact in binary, while
            // a real difference of 0.01 still exceeds it.
            if (std::abs(counted - creditedToBuyer) > 0.005)
                disagree("the server counts {:.2f} paid by {}, and the orders it credited come to {:.2f}", counted, uid,
                         creditedToBuyer);
            credited += creditedToBuyer;
        }

        int awaitingTheirBuyer = 0;
        // Four cases meet here. Finished and settled agrees; finished but not settled is a
        // disagreement; still unfinished is one too, settled or not, unless the purchase belongs
        // to another character, when it is merely counted as waiting.
        for (int number = 1; number <= paid; ++number) {
            const std::string transaction = fmt::format("LS.{:06}", number);
            const bool isSettled = orderOfTransaction.contains(transaction);
            if (unfinished.contains(transaction)) {
                // Bought as another character, or on another game server: it is checked at that one's next login.
                if (const auto purchase = PendingPurchases::instance().byTransaction(transaction);
                    purchase && !isOfThePlayer(*purchase)) {
                    ++awaitingTheirBuyer;
                    continue;
                }
                disagree("the store still keeps transaction {}{}", transaction,
                         isSettled ? ", though its order is settled" : ", whose order was never settled");
            } else if (!isSettled)
                disagree("the store was told that transaction {} is finished, but no order of it was settled{}",
                         transaction, describeOrdersOf(transaction, transactionsOf, orders));
        }
        // The opposite direction: a settled transaction must be one that the store handed out.
        // `substr(3)` skips "LS.", so LS.000012 becomes 12 and is too high when `paid` is 11.
        for (const auto& [transaction, orderId] : orderOfTransaction)
            if (!transaction.starts_with("LS.") || std::stoi(transaction.substr(3)) > paid)
                disagree("order {} was settled with transaction {}, which the store never took", orderId, transaction);
        for (const PendingPurchase& purchase : PendingPurchases::instance().paidOf(playerUid()))
            disagree("the client still lists the paid purchase of order {} as unsettled", purchase.orderId);
        return fmt::format("{} payments, {} orders credited for {:.2f}, {} waiting for another character's login", paid,
                           creditedCount, credited, awaitingTheirBuyer);
    }

    static long long playerUid() { return PlayerIdentity::currentOrNobody().uid; }

    static bool isOfThePlayer(const PendingPurchase& purchase) {
        // `buyerOf` may give nothing, and an empty optional equals no uid, so a purchase whose
        // order id cannot be read counts as somebody else's.
        return purchase.server == UrlConfig::server && buyerOf(purchase.orderId) == playerUid();
    }

    /// "recharge_4.99_1704283918_10001", and a pack's id after it for some.
    static std::optional<int> buyerOf(const std::string& orderId) {
        // Splits at the underscores and reads the fourth part, here 10001. A pack's id would be
        // the fifth and is ignored.
        std::vector<std::string> parts;
        // The last part is the one for which `find` gives npos, and that ends the loop. The step
        // then wraps `start` round to 0, but it is not used again.
        for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
            end = orderId.find('_', start);
            parts.push_back(orderId.substr(start, end == std::string::npos ? end : end - start));
        }
        if (parts.size() < 4) return std::nullopt;
        try {
            // `stoi` throws when the part does not begin with a number or the number does not fit
            // an int; either way the order has no known buyer.
            return std::stoi(parts[3]);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    json savedDocument(int uid, std::string_view name) const { return json::parse(driver.server().savedOf(uid, name)); }
};

}  // namespace

std::string checkLedger(Driver& driver) {
    LocalServer& server = driver.server();
    // Nothing sets this flag back once a reply may have been held, so later calls on the same
    // server take the healing path as well.
    const bool wasLineBad = server.mayHoldReplies();
    if (wasLineBad) {
        // A share of 0 comes before `release`, so that the requests which the client makes after
        // getting its held replies are not spoilt in turn.
        server.misbehave(0, 0);
        server.release();
    }
    driver.wait(kSettling);
    driver.untilIdle(kIdleTimeout);
    // Without user info nobody is logged in, and there is nothing to reload. The requests below
    // need a settling time of their own before the books can be compared.
    if (wasLineBad && UserModel::instance().userInfo()) {
        UserModel::instance().getUserInfo();
        UserModel::instance().getUserItems();
        LotteryModel::instance().checkUnfinished();
        driver.wait(kSettling);
        driver.untilIdle(kIdleTimeout);
    }

    Books books{driver};
    std::string profile = "nobody has logged in", bag = "no bag";
    // A uid of 0 stands for nobody: profile and bag are then skipped, but the purchases are still
    // checked, since they are found through their orders and not through the login.
    if (const long long uid = PlayerIdentity::currentOrNobody().uid; uid != 0) {
        profile = books.checkProfile(books.savedDocument(int(uid), "user"));
        bag = books.checkBag(books.savedDocument(int(uid), "items"));
    }
    const std::string purchases = books.checkPurchases();
    if (!books.disagreements.empty()) {
        std::string lines;
        for (const std::string& line : books.disagreements)
            lines += "\n  " + line;
        throw DriveError(fmt::format("the books do not agree:{}", lines));
    }
    return fmt::format("The books agree: {}; {}; {}.\n", profile, bag, purchases);
}

}  // namespace velmora
