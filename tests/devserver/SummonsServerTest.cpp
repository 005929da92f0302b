/*
 * Summons heroes and equipment through the client and compares the replies with what the server
 * has saved: items, diamonds and counters. Tests grant what a summon costs, note the balance, and
 * then check what was taken and drawn. Refused requests are tested for their message and, in
 * several places, for leaving the stock as it was.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "support/SampleTables.h"
#include "support/TemporaryFolder.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

using nlohmann::json;

constexpr int kChestKey = 171, kSummonScroll = 14, kStarToken = 173;

class SummonsServer : public testing::Test {
protected:
    void SetUp() override {
        client.logIn();
        ASSERT_EQ(client.createCharacter()["code"], 11);
    }

    json summon(int row, int type) {
        WebForm form;
        form.AddField("lotteryId", row);
        form.AddField("type", type);
        return client.post("UserLottery.doLottery", form);
    }

    // Returns the number in the first stack of that item, and 0 when there is none; further stacks
    // of it would not be added.
    int held(int item) {
        for (const json& stack : json::parse(server.saved("items")))
            if (stack.at("itemType") == item) return stack.at("num");
        return 0;
    }
    int diamonds() { return json::parse(server.saved("user", "/rmb")); }
    // The inner braces make one object in a list, such as [{"id":14,"count":10}].
    void grant(int item, int count) { server.grant(json::array({{{"id", item}, {"count", count}}}).dump()); }

    static std::vector<int> idsOf(const json& reply) {
        std::vector<int> ids;
        for (const json& entry : reply.at("data").at("del"))
            ids.push_back(entry.at("id"));
        return ids;
    }

    const TemporaryFolder folder;
    LocalServer server{{.dataFolder = folder.path()}};
    WireClient client{server};
};

TEST_F(SummonsServer, TheFirstChestIsFreeAndCallsTheFirstCompanion) {
    const json first = summon(1, 1);
    ASSERT_EQ(first["code"], 11) << first;
    EXPECT_EQ(first["data"]["heros"].at(0)["heroType"], 3014);
    EXPECT_EQ(first["data"]["del"], json::parse(R"([{"type": 0, "id": 3014, "count": 0, "star": 0, "evolve": 0,
        "level": 0}])"));
    const json counters = first["data"]["userLottery"];
    // The free opening carries the start time because the clock has not been advanced yet.
    EXPECT_EQ(json({counters["todayFreeTime"], counters["lastFreeLotteryTime"]}), json({1, LocalServer::kStartTime}));

    // The next free opening is hours away, and there is no key.
    const json second = summon(1, 1);
    EXPECT_EQ(second["message"], "Not enough materials.");
    // The saved counter is still 1, so a refused opening does not use up a free one.
    EXPECT_EQ(server.saved("lottery", "/todayFreeTime"), "1");

    server.advance(8 * 3600);
    const json later = summon(1, 1);
    EXPECT_EQ(later["data"]["userLottery"]["todayFreeTime"], 2);
    EXPECT_TRUE(later["data"]["heros"].empty()) << "the companion comes once";
}

TEST_F(SummonsServer, AHeroTenSummonYieldsTenAndEarnsATokenForEach) {
    grant(kSummonScroll, 10);
    const json ten = summon(5, 2);
    ASSERT_EQ(ten["code"], 11) << ten;
    EXPECT_EQ(ten["data"]["del"].size(), 10u);
    EXPECT_EQ(ten["data"]["heros"].at(0)["heroType"], 3013) << "the first hero summon calls the second companion";
    EXPECT_EQ(held(kSummonScroll), 0);
    EXPECT_EQ(held(kStarToken), 10);
    EXPECT_EQ(ten["data"]["userLottery"]["superLotteryTimes"], 10);
}

TEST_F(SummonsServer, LackingItemsArePaidInDiamondsOnlyWhereTheScreenOffersIt) {
    grant(kSummonScroll, 3);
    grant(5, 5000);
    // Read after the grant, so the differences below are spending alone. Three scrolls cover part
    // of the ten, and the 7 that are lacking cost 252 diamonds apiece, 1764 together.
    const int rich = diamonds();
    ASSERT_EQ(summon(5, 2)["code"], 11);
    EXPECT_EQ(held(kSummonScroll), 0);
    EXPECT_EQ(diamonds(), rich - 7 * 252);

    grant(kChestKey, 5);
    EXPECT_EQ(summon(6, 2)["message"], "Not enough materials.");
    // All five keys are still there: a summon that cannot be paid in full takes no part of its
    // price.
    EXPECT_EQ(held(kChestKey), 5);
    EXPECT_EQ(summon(4, 3)["code"], 11);
    EXPECT_EQ(diamonds(), rich - 7 * 252 - 280);
    EXPECT_EQ(summon(9, 1)["message"], "There is no such summon.");
    EXPECT_EQ(summon(4, 7)["code"], 1);
}

TEST_F(SummonsServer, DrawsComeFromTheRowsRuleAndEveryTenthIsOfTheBest) {
    const json rules = json::parse(files::read(sampleTableFolder() / "config_drop.json"));
    // The result of the search is used directly, so config_drop.json must contain a rule with id
    // 8102. Its dropId column is a comma-separated list, which becomes the set that the draws of
    // row 3 are held against.
    const json forge = *std::ranges::find_if(rules, [](const json& rule) { return rule.at("id") == 8102; });
    std::set<int> offered;
    for (const std::string& id : text::split(forge.at("dropId").get<std::string>(), ','))
        offered.insert(parseInt(id));

    grant(5, 20000);
    // Nine forgings are already on the counter, so the next one is the tenth. This has to be saved
    // before the summon, or the draw would be an ordinary one with no promised level.
    server.patchSave("lottery", R"({"advancedLotteryTimes": 9})");
    const json sure = summon(2, 3);
    const json equips = json::parse(files::read(sampleTableFolder() / "config_equip.json"));
    const int piece = idsOf(sure).at(0);
    // The reply gives just the id of the piece, so its level is looked up in the equipment table.
    const json row = *std::ranges::find_if(equips, [&](const json& each) { return each.at("id") == piece; });
    EXPECT_EQ(row.at("lv"), 3) << "the tenth forging";

    for (int time = 0; time < 10; ++time)
        for (const int drawn : idsOf(summon(3, 3)))
            EXPECT_TRUE(offered.contains(drawn)) << drawn;
}

TEST_F(SummonsServer, TheFeaturedForgeDrawsTenForItsAdvancedPrice) {
    grant(5, 2000);
    const int rich = diamonds();
    EXPECT_EQ(summon(7, 2)["data"]["del"].size(), 10u);
    EXPECT_EQ(summon(7, 1)["data"]["del"].size(), 1u);
    // Ten at once cost 1350 and a single one 150, 1500 in all. The balance is compared after both,
    // so this line checks the sum and not the two prices apart.
    EXPECT_EQ(diamonds(), rich - 1350 - 150);
}

TEST_F(SummonsServer, TokensBuyOnlyWhatTheExchangeOffers) {
    const auto exchange = [this](int lotteryId, int good) {
        WebForm form;
        form.AddField("lotteryId", lotteryId);
        form.AddField("exchangeId", good);
        return client.post("UserLottery.exchangeItem", form);
    };
    // Good 14 is refused for want of tokens, not as something outside the exchange, which has a
    // message of its own.
    EXPECT_EQ(exchange(4, kSummonScroll)["message"], "Not enough materials.");
    grant(kStarToken, 20);
    EXPECT_EQ(exchange(4, 30)["code"], 11);
    // The good costs 3 of the 20 tokens.
    EXPECT_EQ(held(kStarToken), 17);
    EXPECT_EQ(exchange(4, 72)["message"], "That is not for exchange.");
    // Good 30 was sold under lottery 4 just above; under lottery 2 it is refused, so the offer
    // depends on the pair and not on the good alone.
    EXPECT_EQ(exchange(2, 30)["message"], "That is not for exchange.");
    EXPECT_EQ(held(kStarToken), 17);
}

}  // namespace
}  // namespace velmora
