/*
 * Buys with real-money order ids and checks what is credited: diamonds, the total paid and the
 * level that follows from it. An order is built first and then checked, and its id carries the
 * product's key, the price, a time and the player's uid, with a pack at times. The tests read the
 * save directly, and one of them edits the save file while the server is stopped.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/base/Files.h"
#include "support/SavePages.h"
#include "support/TemporaryFolder.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

using nlohmann::json;

constexpr int kDay = 24 * 60 * 60;

class PurchasesServer : public testing::Test {
protected:
    void SetUp() override {
        client.logIn();
        ASSERT_EQ(client.createCharacter()["code"], 11);
    }

    int diamonds() { return json::parse(server.saved("user", "/rmb")); }

    /// "recharge_4.99_1700000000_10001", of the player.
    std::string orderId(std::string_view key, std::string_view price, std::string_view pack = "") {
        // Read from the server, so an id can be made only once the character exists.
        const std::string uid = server.saved("user", "/uid");
        // The pack brings its own underscore, so an id without one does not end in a stray
        // separator: pack 7 gives "meiyuelibao_0.49_1700000000_10001_7".
        return fmt::format("{}_{}_1700000000_{}{}{}", key, price, uid, pack.empty() ? "" : "_", pack);
    }

    /// Orders it, and checks it until the store's payment has come through. The last reply.
    json buy(const std::string& orderId) {
        client.post("Borvanesy.buildOrder", {{"orderId", orderId}});
        const WebForm check{{"orderId", orderId}, {"ext_data", R"({"productId": "item2"})"}};
        const json first = client.post("Borvanesy.checkOrder", check);
        // Code 12 means that the payment is still on its way. There is one more check and no loop,
        // so a second 12 would be returned to the test and fail it there.
        return first["code"] == 12 ? client.post("Borvanesy.checkOrder", check) : first;
    }

    const TemporaryFolder folder;
    LocalServer server{{.dataFolder = folder.path()}};
    WireClient client{server};
};

TEST_F(PurchasesServer, AMonthlyCardPaysItsDiamondsAtTheFirstLoginOfEachDayWhileItLasts) {
    // A paid day of 0 leaves today's diamonds still to be paid, so the next login brings them.
    server.patchSave("user", json({{"vipEndTime", server.time() + 3 * kDay}, {"yuekaPaidDay", 0}}).dump());
    const int before = diamonds();
    client.logIn();
    EXPECT_EQ(diamonds(), before + 100);
    client.logIn();
    EXPECT_EQ(diamonds(), before + 100) << "once a day";

    server.advance(kDay);
    client.logIn();
    EXPECT_EQ(diamonds(), before + 200);

    // One day and three more make four, past the card's end after three. The days without a login
    // in between are not made up for either.
    server.advance(3 * kDay);
    client.logIn();
    EXPECT_EQ(diamonds(), before + 200) << "the card has run out";
}

TEST_F(PurchasesServer, AnOrderCreditsWhatItsProductsRowSaysAndNothingForAPriceThatNoProductHas) {
    // Several rows are near misses of things sold further down: 4.99 is a recharge price, but not
    // with a pack, and yueka goes for 5.99, not 0.99. Others hold text that can be read as a
    // number but is no price, such as inf and nan.
    const struct {
        const char* key;
        const char* price;
        const char* pack = "";
    } kNotSold[] = {{"recharge", "1.7e308"},
                    {"recharge", "inf"},
                    {"recharge", "nan"},
                    {"recharge", "5.55"},
                    {"recharge", "4.99", "3"},
                    {"yueka", "3e8"},
                    {"yueka", "0.99"},
                    {"foreverYueKa", "-29.99"},
                    {"meiyuelibao", "0.49", "7"},
                    {"meiyuelibao", "0.49", "70"},
                    {"gold", "4.99"}};
    for (const auto& order : kNotSold) {
        const json reply = buy(orderId(order.key, order.price, order.pack));
        EXPECT_EQ(reply["code"], 13) << order.key << " at " << order.price;
        EXPECT_EQ(reply["message"], "That order is not for anything we sell.");
    }
    EXPECT_EQ(server.saved("orders"), "null") << "none is kept";
    EXPECT_EQ(server.saved("vip"), "null");
    const int before = diamonds();

    EXPECT_EQ(buy(orderId("recharge", "4.99"))["code"], 11);
    EXPECT_EQ(diamonds(), before + 600) << "the tier's diamonds, doubled the first time";
    EXPECT_EQ(buy(orderId("yueka", "5.99"))["code"], 11);
    // The card adds 300 to the 600 of the recharge.
    EXPECT_EQ(diamonds(), before + 900);
    // 4.99 + 5.99 = 10.98: both kinds of order count towards the same total.
    EXPECT_EQ(server.saved("vip", "/recharge_num"), "10.98");
    EXPECT_EQ(server.saved("vip", "/level"), "2");
    EXPECT_TRUE(server.takeFaults().empty());
}

TEST_F(PurchasesServer, ASavedTotalThatIsNullCountsAsNothingPaid) {
    ASSERT_EQ(buy(orderId("recharge", "4.99"))["code"], 11);
    // Made before the server stops, because orderId() asks it for the uid.
    const std::string next = orderId("recharge", "1.99");
    // An order priced past every number once left the total so. The next start moves it into the file.
    server.stop();
    server.start();
    server.stop();
    const std::filesystem::path save = folder.path() / "save.sqlite";
    std::string bytes = files::read(save);
    // "null" is as long as "4.99", four characters, so the record keeps its size and the page its
    // layout. Exactly one place must change, or the test would go on with a save that is not in
    // the state it is about.
    ASSERT_EQ(changeInPages(bytes, kTableLeaf, R"("recharge_num":4.99)", R"("recharge_num":null)"), 1);
    files::write(save, bytes);
    server.start();

    EXPECT_EQ(buy(next)["code"], 11);
    // The new total is the 1.99 alone, so null was counted as 0.
    EXPECT_EQ(server.saved("vip", "/recharge_num"), "1.99");
    EXPECT_EQ(client.post("UserRechargeAward.getRealFirstRecharegeAward")["code"], 11);
    EXPECT_TRUE(server.takeFaults().empty());
}

}  // namespace
}  // namespace velmora
