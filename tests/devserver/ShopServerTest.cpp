/*
 * Drives the mystery shop and the lucky shop through a real client and a local server whose clock
 * the tests move. Both tests read a time from a reply, advance the clock to exactly that second
 * and expect the change to have happened.
 */
#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

using nlohmann::json;

// The folder is declared before the server that saves in it, and the server before its client, so
// they are destroyed in the reverse order.
class ShopServer : public testing::Test {
protected:
    void SetUp() override {
        client.logIn();
        ASSERT_EQ(client.createCharacter()["code"], 11);
    }

    // shopItems is JSON text inside the JSON reply and needs a second parse.
    json shelf(const std::string& action) {
        return json::parse(client.post(action)["data"]["shopItems"].get<std::string>());
    }

    const TemporaryFolder folder;
    LocalServer server{{.dataFolder = folder.path()}};
    WireClient client{server};
};

TEST_F(ShopServer, AShelfKeepsItsGoodsUntilItsTimeAndNeverNamesATimeThatHasPassed) {
    const json first = shelf("UserMysteryShop.getUserMysteryShopNew");
    ASSERT_EQ(first["items"].size(), 8u);
    EXPECT_EQ(shelf("UserMysteryShop.getUserMysteryShopNew"), first);
    const int due = first["nextRefreshTime"];
    EXPECT_GT(due, server.time());

    server.advance(due - server.time());
    // The purchase goes out before the shelf is fetched again, so its index still refers to the
    // old goods.
    WebForm purchase;
    purchase.AddField("index", 0);
    EXPECT_EQ(client.post("UserMysteryShop.buyOneItem", purchase)["message"], "The shop has new goods. Have a look!");
    const json restocked = shelf("UserMysteryShop.getUserMysteryShopNew");
    EXPECT_GT(restocked["nextRefreshTime"].get<int>(), server.time());
    EXPECT_NE(restocked["items"], first["items"]);
}

// The side channel says so once, with the goods, and the shop shuts again after its time.
TEST_F(ShopServer, TheLuckyShopOpensOnceWhenThePlayerReachesItsLevel) {
    EXPECT_EQ(client.post("UserLuckyShop.getUserLuckyShop")["data"]["shopItems"], "");
    server.patchSave("user", R"({"level": 15})");
    const json opened = client.post("User.getUser")["sys"];
    ASSERT_EQ(opened.value("luckyShopOpen", 0), 1);
    const int closes = opened["luckShopData"]["closeTime"];
    // Four hours are 14400 seconds; the equality needs a clock that has not moved since the
    // opening.
    EXPECT_EQ(closes, server.time() + 4 * 3600);
    EXPECT_EQ(json::parse(opened["luckShopData"]["shopItems"].get<std::string>())["items"].size(), 6u);
    EXPECT_FALSE(client.post("User.getUser")["sys"].contains("luckyShopOpen"));

    server.advance(closes - server.time());
    const json shut = client.post("UserLuckyShop.getUserLuckyShop")["data"];
    EXPECT_EQ(json({shut["closeTime"], shut["shopItems"]}), json({closes, ""}));
}

}  // namespace
}  // namespace velmora
