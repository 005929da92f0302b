/*
 * Checks the traffic between the game and its host platform in both directions. Calls that the
 * game makes are kept by a recorder and compared argument by argument, while messages from the
 * host are posted to the bridge and handled when a frame is stepped. The fixture fixes the player
 * as id 7, level 35, so that event texts, order ids and push tags can be compared in full.
 */
#include "foundation/json/JsonMapper.h"
#include "foundation/time/TimeFormatUtil.h"
#include "net/PlayerIdentity.h"
#include "net/bridge/JPushSdk.h"
#include "net/bridge/PlatformInterface.h"
#include "net/bridge/VantorSDK.h"
#include "support/HostRecorder.h"
#include "support/InstallTable.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class Bridge : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        PlayerIdentity::source = [] { return PlayerIdentity{7, "Ann", 35}; };
        platform.init();
    }

    void hostSays(std::string message) {
        HostBridge::instance().post(VantorSDKCallBack::kReceiver, std::move(message));
        step();
    }
    // Reads the second argument of the latest tracking call, so at least one event must have been
    // recorded before it is used.
    JsonData lastEvent() const { return JsonMapper::ToObject(host.callsOf("trackRichEvent").back().at(1)); }

    PlatformInterface& platform = PlatformInterface::instance();
    HostRecorder host;
};

TEST_F(Bridge, OnlyMilestonesAreTracked) {
    // Near misses of the names accepted below: one part too many, a letter for the chapter, an
    // unlisted word, and a small first letter where "Level7" passes.
    for (const char* type : {"5-9-1", "a-9", "store_click", "level7"})
        platform.trackUserDefineEvent(type);
    EXPECT_THAT(host.callsOf("trackRichEvent"), ElementsAre());
    for (const char* type : {"Level7", "relic_12", "palace_3", "start_game", "5-9"})
        platform.trackUserDefineEvent(type);
    EXPECT_EQ(host.callsOf("trackRichEvent").size(), 5u);
    // The event's type is also the key that its fields are nested under.
    EXPECT_EQ(lastEvent()["5-9"].toText(),
              R"({"event_name":"flow","event_type":"5-9","role_id":7,"role_name":"Ann","level":35,"server":"s2"})");

    platform.trackUserDefineEvent_Ex_Gold("shop", "buy", 20);
    EXPECT_EQ(lastEvent()["buy"].toText(),
              R"({"event_name":"shop","event_type":"buy","role_id":7,"role_name":"Ann","level":35,"gold":20})");
}

TEST_F(Bridge, APurchaseNamesItsProductAndOrderAndIsAnsweredOnce) {
    installTable("config_recharge", R"([{"id": 1, "money": 4.99, "pay_sku": "handful"}])");
    installTable("config_rechargeGift", R"([{"id": 3, "pay_sku": "gift"}])");
    // Pins the clock, since the second 1000 becomes part of the order ids expected below.
    TimeFormatUtil::setServerTime(1000);
    std::vector<std::string> bought, receipts;
    VantorSDK::buyProduct = [&](const std::string& product) { bought.push_back(product); };
    // Appends to the latest product, which relies on each payment buying its product before its
    // order is built.
    platform.buildOrder = [&](const std::string& order) { bought.back() += " " + order; };
    const auto keep = [&](const std::string& receipt) { receipts.push_back(receipt); };

    platform.pay(4.99f, "recharge", keep);
    // 4.999 is written as 5 in the order id and does not get the product of the 4.99 row.
    platform.pay(4.999f, "recharge", keep);
    // The trailing 3 picks the gift row, and with it the product "gift", and also ends the order
    // id.
    platform.pay(30, "meiyuelibao", keep, 3);
    platform.pay(0.5f, "yueka", keep);
    // Within one second, each order takes the next second, so that no two share an id.
    EXPECT_THAT(bought, ElementsAre("handful recharge_4.99_1000_7", "item1 recharge_5_1001_7",
                                    "gift meiyuelibao_30_1002_7_3", "com.vantor.velmora.00 yueka_0.5_1003_7"));

    hostSays(R"({"callback":"pay_finish","data":{"storeSpecificId":"com.halvex.velmora.pro26"}})");
    EXPECT_EQ(lastEvent()["af_revenue"].toText(), "99.99");
    // Four payments handed over a receipt callback, yet this second answer calls none of them. The
    // event is still tracked, with a revenue of 0 for the product it names.
    hostSays(R"({"callback":"pay_finish","data":{"storeSpecificId":"com.halvex.velmora.000"}})");
    EXPECT_EQ(lastEvent()["af_revenue"].toText(), "0");
    EXPECT_THAT(receipts, ElementsAre(R"({"storeSpecificId":"com.halvex.velmora.pro26"})"));
}

TEST_F(Bridge, ThePublishersAnswersAreRoutedButNotLogged) {
    // Captures from the debug level up, so that even the most detailed lines are searched for the
    // word.
    const LogCapture everything(log::Level::Debug);
    // The data is JSON text inside JSON, so it has to be parsed a second time to reach the uid.
    hostSays(R"({"callback":"login","data":"{\"uid\":\"secret\"}"})");
    EXPECT_EQ(platform.vantrUid, "secret");
    // The first message names no callback and the second holds inner text that does not parse;
    // both must be logged as failed without being quoted.
    for (const char* broken : {R"({"data":"secret"})", R"({"callback":"login","data":"{secret"})"}) {
        hostSays(broken);
        expectLogged("message failed");
    }
    EXPECT_THAT(everything.messages(), testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(Bridge, PushNotificationsNameThePlayerAndNumberTheirNotices) {
    JPushSdk::initInfo();
    EXPECT_THAT(host.callsOf("setAliasAndTags"), ElementsAre(ElementsAre("s2_7", "s2,lv_35")));
    // An id of -1 asks for a number from a counter that starts at 1000. The explicit 55 uses none
    // up, so the next -1 gets 1001.
    for (const int id : {-1, 55, -1})
        JPushSdk::setLocalNotice("a", "b", 2, id);
    EXPECT_THAT(host.callsOf("setLocal"),
                ElementsAre(ElementsAre("a", "b", "1000", "2000"), ElementsAre("a", "b", "55", "2000"),
                            ElementsAre("a", "b", "1001", "2000")));
}

}  // namespace
}  // namespace velmora
