#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

using nlohmann::json;

class LuckyChestServer : public testing::Test {
protected:
    void SetUp() override {
        client.logIn();
        ASSERT_EQ(client.createCharacter()["code"], 11);
        ASSERT_EQ(client.post("UserLuckyChest.getUserLuckyChest")["code"], 11);
        server.patchSave("user", R"({"rmb": 100000})");
    }

    json openOne(int box) {
        WebForm form;
        form.AddField("index", box);
        return client.post("UserLuckyChest.openOneBox", form);
    }

    int diamonds() { return json::parse(server.saved("user", "/rmb")).get<int>(); }

    const TemporaryFolder folder;
    LocalServer server{{.dataFolder = folder.path()}};
    WireClient client{server};
};

// The day's price list holds its paid openings: the client shows no price past its end, and nothing is taken there.
TEST_F(LuckyChestServer, OpensForDiamondsOnlyAsFarAsThePriceListGoes) {
    // The sample list has 32 prices; 30 have been paid today.
    server.patchSave("luckyChest", R"({"freeTime": 0, "rmbOpenTime": 30})");
    EXPECT_EQ(client.post("UserLuckyChest.openAllBox")["message"], "No more boxes can be opened for diamonds today.")
        << "sixteen closed boxes, two prices left";
    EXPECT_EQ(diamonds(), 100000);

    for (const int box : {1, 2}) {
        const json opened = openOne(box);
        ASSERT_EQ(opened["code"], 11) << opened;
    }
    EXPECT_EQ(diamonds(), 100000 - 2 * 100);
    EXPECT_EQ(openOne(3)["message"], "No more boxes can be opened for diamonds today.");
    EXPECT_EQ(diamonds(), 100000 - 2 * 100);
}

}  // namespace
}  // namespace velmora
