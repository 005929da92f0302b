/*
 * Follows payments from the order built on the server, through the local store, to the check that
 * credits them, and through the ways this can go wrong: refusal, cancelling, double delivery,
 * damaged records and a game stopped halfway. A payment stays in PendingPurchases and unfinished
 * at the store until the server has settled it, so both being empty marks a clean end. The fixture
 * counts credits by listening to the shared LotteryModel, and has to stop listening before it is
 * destroyed. Checks are spaced out in time, so results are read only after untilSettled or a
 * longer wait.
 */
#include <cstdlib>

#include "driver/Ledger.h"
#include "foundation/json/JsonMapper.h"
#include "net/bridge/IAPUtil.h"
#include "net/bridge/PendingPurchases.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/base/Files.h"
#include "platform/engine/Folders.h"
#include "platform/host/Store.h"
#include "player/UserModel.h"
#include "player/records/PlainRecords.h"
#include "screen/loading/LoadingController.h"
#include "shop/LotteryModel.h"
#include "shop/LotteryVL.h"
#include "shop/PayUtil.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr const char* kBuild = "Borvanesy.buildOrder";
constexpr const char* kCheck = "Borvanesy.checkOrder";
/// The second tier: 300 diamonds for 4.99, doubled the first time.
constexpr float kTierPrice = 4.99f;
// 300 for the tier and 300 more for the first purchase of it.
constexpr int kTierDiamonds = 600;

class PurchasesJourney : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        untilIdle();
        LocalStore::instance().outcome = LocalStore::Outcome::Pays;
        credited = 0;
        // The listener is added after the login and with the count at 0, so only credits of the
        // test's own purchases are counted.
        LotteryModel::instance().OnRechargeSuccess.add(bind(this, &PurchasesJourney::countCredit));
    }

    // The model outlives the test, and must not call a fixture that is gone.
    void TearDown() override {
        // Binds the same object and method as SetUp did, which is what identifies the listener to
        // take off.
        LotteryModel::instance().OnRechargeSuccess.remove(bind(this, &PurchasesJourney::countCredit));
        VeteranJourney::TearDown();
    }

    void countCredit() { ++credited; }

    /// As a tier of the recharge screen sells itself.
    void buy(float price, std::string_view key = "recharge") {
        // The callback keeps key as a view and not as a copy, so the text behind it must outlive
        // the purchase; the tests pass literals. The one-time offer is marked as bought before its
        // payment is committed, and a purchase that fails has to bring the mark back to 0.
        PlatformInterface::instance().pay(price, key, [key](const std::string& form) {
            if (key == "yiyuanchongzhi") UserModel::instance().timesVO->yiyuanBought = 1;
            LotteryModel::instance().commitUserPay(form, 0);
        });
    }

    /// Runs until the checks of every purchase have ended, waits between them included.
    void untilSettled() {
        // Four rounds let ten seconds pass. One untilIdle could return between two checks, with
        // the purchase still open.
        for (int round = 0; round < 4; ++round) {
            untilIdle();
            wait(2.5);
        }
        untilIdle();
    }

    static int diamonds() { return UserModel::instance().profile().rmb; }
    static bool isVeiled() { return LoadingController::instance().isLoading(); }
    // One entry for each check in the order received, so an order checked twice is listed twice.
    std::vector<std::string> checkedOrders() {
        std::vector<std::string> orders;
        for (const auto& fields : server().received(kCheck))
            orders.push_back(fields.at("orderId"));
        return orders;
    }
    // Gives JSON text, so a status is compared with its quotes.
    std::string orderStatus(const std::string& orderId) { return server().saved("orders", "/" + orderId + "/status"); }

    int credited = 0;
};

TEST(PayForm, IsMadeOnlyOfAReceiptThatReads) {
    const auto formOf = [](std::string receipt) {
        return IAPUtil::GenPayForm({.productId = "item2",
                                    .storeSpecificId = "local.item2",
                                    .transactionId = "LS.000001",
                                    .receipt = std::move(receipt)});
    };
    const JsonData form = JsonMapper::ToObject(formOf(R"({"Store":"LocalStore","Payload":"LS.000001"})"));
    EXPECT_EQ(form["productId"].toText(), "item2");
    EXPECT_EQ(form["developerPayload"].toText(), "LS.000001");
    EXPECT_EQ(form["store"].toText(), "LocalStore");
    // A malformed number is the number reader's complaint, not the JSON reader's.
    for (const char* receipt : {"", "Store=LocalStore", "[]", R"({"Store":"LocalStore"})",
                                R"({"Store":"LocalStore","Payload":"LS.1","n":.})"})
        EXPECT_EQ(formOf(receipt), "") << receipt;
}

TEST_F(PurchasesJourney, APaidTierIsCheckedUntilCreditedAndThenFinishedAtTheStore) {
    const int before = diamonds();
    buy(kTierPrice);
    // A single step leaves the purchase under way, so that the veil can be seen before it is
    // lifted.
    step();
    EXPECT_TRUE(isVeiled());
    untilSettled();

    const std::string orderId = server().received(kBuild).at(0).at("orderId");
    EXPECT_THAT(orderId, StartsWith("recharge_4.99_"));
    EXPECT_EQ(server().received(kBuild).at(0).at("payway"), "google");
    // Two checks of one order: the first finds the payment pending, the second credits it.
    ASSERT_THAT(checkedOrders(), ElementsAre(orderId, orderId)) << "pending once, then credited";
    // The check carries the pay form as JSON text in ext_data, the same form that PayForm tests by
    // itself above.
    const JsonData form = JsonMapper::ToObject(server().received(kCheck).at(0).at("ext_data"));
    EXPECT_EQ(form["productId"].toText(), "item2");
    EXPECT_EQ(form["store"].toText(), "LocalStore");
    EXPECT_EQ(diamonds(), before + kTierDiamonds);
    EXPECT_EQ(credited, 1);
    EXPECT_FALSE(isVeiled());
    // The store keeps a payment until it is finished. Finished before the credit, a purchase
    // broken off in between could no longer be taken up again.
    EXPECT_TRUE(LocalStore::instance().unfinished().empty()) << "finished once the server had credited it";
    EXPECT_TRUE(PendingPurchases::instance().paidOf(UserModel::instance().profile().uid).empty());
    EXPECT_EQ(server().saved("vip", "/buyList"), "\"2\"");
}

TEST_F(PurchasesJourney, ADamagedRecordOfAnUnsettledPurchaseCostsNoOtherPurchase) {
    // One record cut short, and one that is no record, as a full disk or a crash in the middle of a write leaves them.
    const auto file = folders::data() / "purchases.txt";
    // After a sound first line, the JSON of one record stops in the middle and the other holds an
    // array where a record should be. Neither may keep the new purchase from being recorded,
    // credited and removed.
    files::write(file,
                 "i \"#serial\" \"2\"\nt \"recharge_0.99_1700000000_7\" \"{\\\"serial\\\":1,\"\n"
                 "t \"yueka_5.99_1700000100_7\" \"[]\"\n");
    const int before = diamonds();
    buy(kTierPrice);
    untilSettled();
    EXPECT_EQ(diamonds(), before + kTierDiamonds);
    EXPECT_EQ(credited, 1);
    EXPECT_TRUE(LocalStore::instance().unfinished().empty());
    // The damaged entries are not reported as paid purchases either.
    EXPECT_TRUE(PendingPurchases::instance().paidOf(UserModel::instance().profile().uid).empty());
}

TEST_F(PurchasesJourney, TheRechargeScreenSellsATierAndShowsTheLaterBonusAfterwards) {
    const int before = diamonds();
    tap("btn_addRmb");
    until("yueka");
    EXPECT_EQ(text("render[0]/label_price"), "x100") << "the one-time offer first";
    EXPECT_TRUE(sees("\"First time: +300\""));
    tap("\"x300\"");
    untilSettled();
    EXPECT_EQ(diamonds(), before + kTierDiamonds);
    EXPECT_EQ(text("label_rmb"), std::to_string(before + kTierDiamonds));
    EXPECT_TRUE(sees("\"Bonus: +30\"")) << "refilled after the purchase";
    // The first-time text has to be gone as well, since a list that was added to and not refilled
    // would show both.
    EXPECT_FALSE(sees("\"First time: +300\""));

    tap("\"x100\"");
    untilSettled();
    EXPECT_FALSE(sees("\"x100\"")) << "the one-time offer has gone";
    EXPECT_EQ(UserModel::instance().timesVO->yiyuanBought, 1);
    tap("btn_return");
    untilGone("yueka");
}

TEST_F(PurchasesJourney, TheMonthCardBoughtOnTheRechargeScreenSaysItIsActiveOnce) {
    tap("btn_addRmb");
    until("yueka");
    EXPECT_FALSE(sees("yueka/label_remain"));
    tap("yueka");
    // Buying the card shows its message once the purchase has been checked, which takes longer
    // than a usual change of screen.
    until("\"The monthly card is active.\"", 10);
    EXPECT_EQ(text("yueka/label_remain"), "30 days left");
    EXPECT_FALSE(sees("yueka/label_yueka"));
    tap("btn_return");
    untilGone("yueka");
    // The old message must have gone before the screen opens again, or the last check would
    // mistake it for a new one.
    until([this] { return !sees("\"The monthly card is active.\""); }, 10);

    tap("btn_addRmb");
    until("yueka");
    // Gives the screen time to show the message, so that its absence means something.
    step(2);
    EXPECT_FALSE(sees("\"The monthly card is active.\"")) << "a card already active is not news";
}

TEST(PurchaseLists, TierIdsAreWholeNumbers) {
    // Numbers are compared whole: "12" does not list 1, although it starts with that digit.
    // Brackets and spaces around a number do not matter, and an empty text lists nothing.
    EXPECT_TRUE(listsNumber("1,12", 12));
    EXPECT_TRUE(listsNumber("12,1", 1));
    EXPECT_FALSE(listsNumber("12", 1));
    EXPECT_FALSE(listsNumber("", 1));
    EXPECT_TRUE(listsNumber("[3, 7]", 7));
}

TEST_F(PurchasesJourney, TwoPurchasesInARowKeepTheirOwnOrders) {
    const int before = diamonds();
    server().patchSave("orders", "{}");
    buy(kTierPrice);
    // The steps let the first purchase get under way before the second begins, and the skip puts a
    // second between them on the clock.
    step(3);
    skip(1);
    buy(9.99f);
    untilSettled();

    const auto builds = server().received(kBuild);
    ASSERT_EQ(builds.size(), 2u);
    const std::string first = builds.at(0).at("orderId"), second = builds.at(1).at("orderId");
    EXPECT_NE(first, second);
    const auto checks = checkedOrders();
    // Counted for each order and without regard to sequence, because the checks of the two
    // purchases may alternate.
    EXPECT_EQ(std::count(checks.begin(), checks.end(), first), 2);
    EXPECT_EQ(std::count(checks.begin(), checks.end(), second), 2);
    EXPECT_EQ(orderStatus(first), "\"credited\"");
    EXPECT_EQ(orderStatus(second), "\"credited\"");
    // Both tiers are doubled as first purchases: 600 for the one and 680 twice, 1360, for the
    // other, 1960 in all.
    EXPECT_EQ(diamonds(), before + kTierDiamonds + 680 * 2);
    EXPECT_EQ(credited, 2);
    EXPECT_FALSE(isVeiled());
}

TEST_F(PurchasesJourney, TheSameTierTwiceWithinASecondIsTwoOrdersEachCreditedOnce) {
    server().patchSave("orders", "{}");
    buy(kTierPrice);
    step(3);
    // The same price with no skip of the clock, so price and time alone might not tell the two
    // orders apart. Equal ids would make the two payments one order, credited once.
    buy(kTierPrice);
    untilSettled();

    const auto builds = server().received(kBuild);
    ASSERT_EQ(builds.size(), 2u);
    EXPECT_NE(builds.at(0).at("orderId"), builds.at(1).at("orderId"));
    EXPECT_EQ(credited, 2);
    EXPECT_THAT(LocalStore::instance().unfinished(), testing::IsEmpty());
    // checkLedger reports a mismatch by throwing.
    EXPECT_NO_THROW(checkLedger(*this));
}

TEST_F(PurchasesJourney, OrdersCreditedTogetherAskForTheEventsOnce) {
    constexpr const char* kEvents = "UserActivity.getUserActivity";
    server().patchSave("orders", "{}");
    // The login may have asked already, so the count is taken here and compared below.
    const std::size_t asked = server().received(kEvents).size();
    for (const float price : {kTierPrice, 9.99f, 19.99f}) {
        buy(price);
        step(3);
    }
    untilSettled();
    EXPECT_EQ(credited, 3);
    // Three credits lead to one request, not three.
    EXPECT_EQ(server().received(kEvents).size(), asked + 1);
}

TEST_F(PurchasesJourney, APaymentDeliveredTwiceIsCreditedOnce) {
    const int before = diamonds();
    LocalStore::instance().outcome = LocalStore::Outcome::PaysTwice;
    buy(kTierPrice);
    untilSettled();
    // The same number of checks as for a payment delivered once: one pending, one credited. The
    // second delivery starts no checks of its own.
    EXPECT_EQ(checkedOrders().size(), 2u);
    EXPECT_EQ(diamonds(), before + kTierDiamonds);
    EXPECT_EQ(credited, 1);
    EXPECT_FALSE(isVeiled());
}

// One row of the table of purchases that end without a credit: what the store does, what the
// server says, and the message the player must see.
struct Ending {
    const char* name;
    LocalStore::Outcome outcome;
    const char* orderStatus;  ///< What the server is set to say; none when no check should be sent.
    const char* floated;
};

// googletest finds this by the type of its argument and prints the row's name, where it would
// otherwise print the bytes of the struct.
void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

// WithParamInterface only adds the parameter. TestWithParam would bring in testing::Test a second
// time, beside the one the fixture already has.
class EndingWithoutCredit : public PurchasesJourney, public testing::WithParamInterface<Ending> {};

TEST_P(EndingWithoutCredit, LeavesNoVeilAMessageAndNothingCredited) {
    const Ending& ending = GetParam();
    const int before = diamonds();
    LocalStore::instance().outcome = ending.outcome;
    // An empty status marks the rows in which the store itself ends the purchase, so there is no
    // order status to set.
    if (*ending.orderStatus) {
        // The server hears of the order first; the test then tells it how the store's payment went.
        server().hold(kCheck);
        buy(0.99f, "yiyuanchongzhi");
        until([&] { return !server().received(kBuild).empty(); });
        const std::string orderId = server().received(kBuild).at(0).at("orderId");
        // Doubled braces stand for single ones in fmt, so an order X that is refused gives {"X":
        // {"status": "refused"}}.
        server().patchSave("orders", fmt::format(R"({{"{}": {{"status": "{}"}}}})", orderId, ending.orderStatus));
        server().release();
    } else {
        buy(0.99f, "yiyuanchongzhi");
    }
    until(fmt::format("\"{}\"", ending.floated), 10);
    untilIdle();
    EXPECT_FALSE(isVeiled());
    EXPECT_EQ(diamonds(), before);
    EXPECT_EQ(credited, 0);
    EXPECT_EQ(UserModel::instance().timesVO->yiyuanBought, 0) << "the one-time offer can be bought again";
    if (!*ending.orderStatus) {
        EXPECT_TRUE(server().received(kCheck).empty());
    }
    // This holds for the refused payment too: it was paid at the store, and has to be finished
    // there or it would come up again.
    EXPECT_TRUE(LocalStore::instance().unfinished().empty());
}

// The rows' names become part of the test names, where googletest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Purchases, EndingWithoutCredit,
                         testing::Values(Ending{"Refused", LocalStore::Outcome::Pays, "refused",
                                                "The store refused this payment."},
                                         Ending{"Cancelled", LocalStore::Outcome::Cancels, "",
                                                "The purchase was cancelled. Nothing was charged."},
                                         Ending{"Failed", LocalStore::Outcome::Fails, "",
                                                "The payment did not go through. Nothing was charged."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PurchasesJourney, ScriptsBuyPacksAtThePriceOfTheGameConstants) {
    // Called with 0, the price comes from the game's constants. The last key is given its price by
    // the caller.
    EXPECT_FLOAT_EQ(PayUtil::priceOf("yueka", 0).value(), 5.99f);
    EXPECT_FLOAT_EQ(PayUtil::priceOf("chengzhangjijin", 0).value(), 14.99f) << "the first of its numbers";
    EXPECT_FLOAT_EQ(PayUtil::priceOf("6.99(libao)", 6.99f).value(), 6.99f);

    const int before = diamonds();
    PayUtil::BuyGiftCard("foreverYueKa", 0);
    untilSettled();
    EXPECT_THAT(server().received(kBuild).at(0).at("orderId"), StartsWith("foreverYueKa_29.99_"));
    const JsonData form = JsonMapper::ToObject(server().received(kCheck).at(0).at("ext_data"));
    EXPECT_EQ(form["productId"].toText(), "item1") << "a key without a product of its own";
    // 29.99 times 60 is 1799.4, and the fraction is not credited.
    EXPECT_EQ(diamonds(), before + 1799) << "29.99 at 60 diamonds each";
    EXPECT_EQ(credited, 1);
}

TEST_F(PurchasesJourney, AnUnsettledCheckKeepsThePurchaseForTheNextLogin) {
    const int before = diamonds();
    const long long uid = UserModel::instance().profile().uid;
    // The one refusal with this code ends the checking at once, yet settles nothing: the purchase
    // stays recorded as paid, and untilSettled passes without another check.
    server().refuse(kCheck, 5, "Try again later.");
    buy(kTierPrice);
    expectFloated("Try again later.");
    untilSettled();
    EXPECT_EQ(server().received(kCheck).size(), 1u) << "no code to wait on";
    EXPECT_FALSE(isVeiled());
    ASSERT_EQ(PendingPurchases::instance().paidOf(uid).size(), 1u);
    // Read from the pending record, which keeps the id the server knows the order by.
    const std::string orderId = PendingPurchases::instance().paidOf(uid).at(0).orderId;

    // The store's payment stays unseen: eleven checks over two minutes, and then it waits for a login.
    server().patchSave("orders", fmt::format(R"({{"{}": {{"status": "pending"}}}})", orderId));
    // Called directly, in place of a new login, to take up what is still recorded.
    LotteryModel::instance().checkUnfinished();
    wait(140);
    untilIdle();
    // The refused check and the eleven that found the payment pending. Giving up the checks gives
    // up neither the record nor the payment at the store.
    EXPECT_EQ(server().received(kCheck).size(), 12u);
    EXPECT_EQ(PendingPurchases::instance().paidOf(uid).size(), 1u);
    EXPECT_EQ(LocalStore::instance().unfinished().size(), 1u);

    // With no waits left, the order can be credited at its next check, so this round ends what the
    // two before it left open.
    server().patchSave("orders", fmt::format(R"({{"{}": {{"status": "ordered", "waits": 0}}}})", orderId));
    LotteryModel::instance().checkUnfinished();
    untilSettled();
    EXPECT_EQ(diamonds(), before + kTierDiamonds);
    EXPECT_EQ(credited, 1);
    EXPECT_TRUE(PendingPurchases::instance().paidOf(uid).empty());
    EXPECT_TRUE(LocalStore::instance().unfinished().empty());
}

TEST_F(PurchasesJourney, APaymentLeftUncheckedWhenTheGameStopsIsCreditedOnceAfterTheNextLogin) {
    const int before = diamonds();
    buy(kTierPrice);
    // The first check hears that the store's payment has not come through; the game stops before the next.
    until("\"The store has not confirmed the payment yet.\"", 5);
    // Remembered before the stop, as the restarted server no longer lists the requests of this
    // run.
    const std::string orderId = server().received(kBuild).at(0).at("orderId");
    EXPECT_EQ(orderStatus(orderId), "\"ordered\"");
    EXPECT_EQ(LocalStore::instance().unfinished().size(), 1u) << "paid at the store";

    // Killed while the server has not answered. Another run of the game on the same data folder logs in.
    stop();
    const auto script = dataFolder.path() / "commands.txt", output = dataFolder.path() / "printed.txt";
    // The other run logs in and then waits a minute, which leaves it time to find the payment and
    // have it credited.
    files::write(script, "login\nwait 60\n");
    // The paths stand in single quotes because the shell would split them at spaces. Both output
    // streams go to one file, which the check below prints if the run fails.
    const std::string line =
        fmt::format("'{}' --veteran --data '{}' < '{}' > '{}' 2>&1", (folders::program() / "drive").string(),
                    dataFolder.path().string(), script.string(), output.string());
    // An ASSERT, since everything after it presumes that the other run came to its end.
    ASSERT_EQ(std::system(line.c_str()), 0) << files::read(output);

    // A third start on the same folder. It sees only what the earlier runs saved, and a second
    // credit would show as 1200 diamonds instead of 600.
    start({.dataFolder = dataFolder.path()}, Progress::Veteran);
    logIn();
    untilSettled();
    EXPECT_EQ(orderStatus(orderId), "\"credited\"");
    EXPECT_EQ(diamonds(), before + kTierDiamonds) << "credited exactly once";
    EXPECT_TRUE(LocalStore::instance().unfinished().empty());
    EXPECT_TRUE(PendingPurchases::instance().paidOf(UserModel::instance().profile().uid).empty());
    // The list covers this run alone, so its being empty shows that the credit was made in the run
    // before.
    EXPECT_TRUE(server().received(kCheck).empty()) << "nothing was left to check";
}

}  // namespace
}  // namespace velmora
