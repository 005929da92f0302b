#include <gtest/gtest.h>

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

    const TemporaryFolder folder;
    LocalServer server{{.dataFolder = folder.path()}};
    WireClient client{server};
};

TEST_F(PurchasesServer, AMonthlyCardPaysItsDiamondsAtTheFirstLoginOfEachDayWhileItLasts) {
    server.patchSave("user", json({{"vipEndTime", server.time() + 3 * kDay}, {"yuekaPaidDay", 0}}).dump());
    const int before = diamonds();
    client.logIn();
    EXPECT_EQ(diamonds(), before + 100);
    client.logIn();
    EXPECT_EQ(diamonds(), before + 100) << "once a day";

    server.advance(kDay);
    client.logIn();
    EXPECT_EQ(diamonds(), before + 200);

    server.advance(3 * kDay);
    client.logIn();
    EXPECT_EQ(diamonds(), before + 200) << "the card has run out";
}

}  // namespace
}  // namespace velmora
