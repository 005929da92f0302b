/*
 * Checks the VIP and shop models by their fields, without opening a screen. The plain tests work
 * on an installed table or a hand-made entry; the others prepare a server reply, call the model,
 * wait until the traffic is done and read the result. The models are single instances shared by
 * the whole client, so what one step leaves is what the next one finds, and entering another
 * player's scope is what empties them.
 */
#include "net/UrlConfig.h"
#include "platform/script/ScriptState.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"
#include "shop/GoldenTouchModel.h"
#include "shop/LimitShopViewModel.h"
#include "shop/LotteryHeroModel.h"
#include "shop/MysteryShopModel.h"
#include "shop/VIPModel.h"
#include "support/InstallTable.h"
#include "support/ModelJourney.h"

namespace velmora {
namespace {

using Shops = ModelJourney;

TEST(Vip, AllowancesSearchUpwardsFromThePlayersLevel) {
    installTable("config_vip", R"([
        {"id": 0, "arena_buy_time": [20, 40], "weituo_rmb_buy_time": [10, 20]},
        {"id": 1, "arena_buy_time": [20, 40], "chapter_buy_time": [{"cid": 5, "prices": [1]}, {"cid": 5, "prices": [2, 3]}]},
        {"id": 2, "arena_buy_time": [5, 5, 5], "energy_buy_time": [0, 50, 100]},
        {"id": 3}])");
    VIPModel& vip = VIPModel::instance();
    // The number of rows, one more than the highest level: levels 0 to 3 give 4.
    EXPECT_EQ(vip.MaxVip(), 4);
    // The answer holds the level that allows it, the price and the number of prices there. Levels
    // 0 and 1 have no energy prices, so level 2 answers: its list 0, 50, 100 has 50 at index 1 and
    // three entries.
    EXPECT_EQ(vip.BuyEnergyMoney(1), (Allowance{2, 50, 3}));
    // No level lists this one, so the last level comes back with -1 for both price and count.
    EXPECT_EQ(vip.GoldenCount(0), (Allowance{3, -1, -1}));
    EXPECT_EQ(vip.BuyActivityMoney(5, 0), (Allowance{1, 1, 1}));
    // Level 1 has two entries for chapter 5. Index 0 falls into the first, with its single price
    // 1; index 1 is past that one, so the second answers with its own index 1, the price 3 of two.
    EXPECT_EQ(vip.BuyActivityMoney(5, 1), (Allowance{1, 3, 2}));
    // Level 0 has two prices, so index 2 is past the end, and no higher level has a list. The
    // count of 2 is still told.
    EXPECT_EQ(vip.WeiTuoCount(2), (Allowance{-1, -1, 2}));

    vip.myVipLv = 2;
    EXPECT_EQ(vip.BuyEnergyMoney(3), (Allowance{-1, -1, 3}));
    EXPECT_EQ(vip.BuyArenaChallageMoney(1), (Allowance{-2, 40, 2}));
    EXPECT_EQ(vip.WeiTuoCount(0), (Allowance{-1, -1, 0}));
    // A script reads the answer by position, and its second place is the price.
    EXPECT_EQ(ScriptState().run("return VIPModel.instance:BuyEnergyMoney(2)[2]").toText(), "100");

    vip.myVipLv = 3;
    EXPECT_EQ(vip.BuyEnergyMoney(0), Allowance{});
}

TEST_F(Shops, TheSideChannelUpdatesVipAndOpensTheLuckyShop) {
    server().addSys("UserTimes.getUserTimes", R"({"vip": {"level": 2, "recharge_num": 99.5}, "luckyShopOpen": 1,
        "luckShopData": {"closeTime": 77, "shopItems": "{\"items\":[{\"changeID\":62}]}"}})");
    UserModel::instance().GetUserTimes();
    untilIdle();
    // The experience drops the fraction of 99.5, while recharge_num keeps it.
    EXPECT_EQ(VIPModel::instance().perVipExp, 99);
    EXPECT_EQ(VIPModel::instance().recharge_num, 99.5f);

    MysteryShopModel& shops = MysteryShopModel::instance();
    EXPECT_EQ(shops.closeTime, 77);
    // Shut, the shop sends no goods, and those of the side channel stay.
    server().patchSave("luckyShop", R"({"closeTime": 0})");
    shops.GetLuckyShop();
    untilIdle();
    EXPECT_EQ(shops.closeTime, 0);
    // The goods still carry the row 62 from the side channel, although the closing time has been
    // taken from the newer reply.
    EXPECT_EQ(ShopVO::ConvertItemVO(*shops.luckyItems.at(0)).rowId(), 62);
}

TEST_F(Shops, AVipLevelThatTheTableLacksLeavesTheLevelAsItWas) {
    // A count made negative gave the player the VIP level -5, and every price asked of it failed: the town's badges at
    // each of its polls.
    VIPModel& vip = VIPModel::instance();
    server().addSys("UserTimes.getUserTimes", R"({"vip": {"level": 2, "recharge_num": 99.5}})");
    UserModel::instance().GetUserTimes();
    untilIdle();
    ASSERT_EQ(vip.myVipLv, 2);
    // One level below the table and the first one above it, since MaxVip() is a count and not a
    // level.
    for (const int level : {-5, vip.MaxVip()}) {
        server().addSys("UserTimes.getUserTimes",
                        fmt::format(R"({{"vip": {{"level": {}, "recharge_num": 7}}}})", level));
        UserModel::instance().GetUserTimes();
        untilIdle();
        EXPECT_EQ(vip.myVipLv, 2) << level;
        // The record is refused as a whole: the 7 that came with the bad level must not be taken
        // either.
        EXPECT_EQ(vip.recharge_num, 99.5f) << level;
        expectLogged("is none of the table's");
    }
    EXPECT_NO_THROW(vip.BabelResetCount(0));
}

TEST_F(Shops, EachPurchaseRestocksItsOwnShop) {
    // One shop text serves all three replies; only the key around it differs, and the lucky shop's
    // begins with a capital. Its two times differ so that the test can tell which one a shop
    // reads.
    const std::string shop =
        R"({"refreshTime":5,"shopItems":"{\"nextRefreshTime\":9,\"items\":[{\"type\":3,\"s\":4}]}"})";
    answer("UserMysteryShop.buyOneItem", R"({"userMysteryShop":)" + shop + "}");
    answer("UserEquipShop.buyOneItem", R"({"userEquipShop":)" + shop + "}");
    answer("UserLuckyShop.buyOneItem", R"({"UserLuckyShop":)" + shop + "}");
    MysteryShopModel& shops = MysteryShopModel::instance();
    shops.BuyOneItem(0);
    shops.BuyOneEquip(0);
    shops.BuyOneLuckyItem(0);
    untilIdle();
    // The ordinary shop takes the 9 from inside the goods' text, the equipment shop the 5 beside
    // it.
    EXPECT_EQ(shops.nextRefreshTime, 9);
    EXPECT_EQ(shops.nextRefreshEquipsTime, 5);
    for (const ShopList& goods : {shops.shopItems, shops.equips, shops.luckyItems})
        EXPECT_EQ(ShopVO::ConvertItemVO(*goods.at(0)).as<RuneVO>()->s, 4);
}

// A reload of the same player keeps the shops, the pending offer and the event; another player starts afresh.
TEST_F(Shops, AnotherPlayerInheritsNoShopOfferOrEvent) {
    MysteryShopModel& shops = MysteryShopModel::instance();
    shops.GetUserMysteryShop();
    LotteryHeroModel::instance().getUserActivity();
    GoldenTouchModel::instance().GetUserBuyCoin();
    untilIdle();
    LimitShopViewModel::Instance().simpleItemJD = JsonData::object({{"heroid", 3013}});
    // The address of the list itself, to show later that the switch empties it in place.
    const ShopList* shelf = &shops.shopItems;
    // Had nothing been loaded, finding it empty after the switch would prove nothing.
    ASSERT_FALSE(shops.shopItems.empty());
    ASSERT_TRUE(LotteryHeroModel::instance().lhvo);

    const int uid = UserModel::instance().profile().uid;
    PlayerScope::enter(UrlConfig::server, uid);
    EXPECT_FALSE(shops.shopItems.empty());
    EXPECT_TRUE(LotteryHeroModel::instance().lhvo);
    EXPECT_TRUE(LimitShopViewModel::Instance().simpleItemJD.isPresent());

    PlayerScope::enter(UrlConfig::server, uid + 1);
    EXPECT_TRUE(shops.shopItems.empty() && shops.luckyItems.empty() && shops.equips.empty());
    EXPECT_EQ(shops.nextRefreshTime, 0);
    EXPECT_EQ(shops.closeTime, 0);
    EXPECT_EQ(&shops.shopItems, shelf) << "a screen that holds the list sees the new player's";
    EXPECT_FALSE(LotteryHeroModel::instance().lhvo);
    EXPECT_FALSE(LimitShopViewModel::Instance().simpleItemJD.isPresent());
    EXPECT_FALSE(GoldenTouchModel::instance().goldVO);
}

TEST_F(Shops, TheEventsOffersArriveAsTextAndARecordWithoutTheEventKeepsTheLastOne) {
    // The offers are nested text: activityData is JSON text, and within it "one" is text once more
    // while "low" is a plain object. Both must read alike.
    answer(
        "UserActivity.getUserActivity",
        R"({"activityData": "{\"25\": {\"heroId\": 3013, \"one\": \"{\\\"price\\\": 280}\", \"low\": {\"jifen\": 100}}}"})");
    LotteryHeroModel& event = LotteryHeroModel::instance();
    event.getUserActivity();
    untilIdle();
    ASSERT_TRUE(event.lhvo);
    EXPECT_EQ(event.lhvo->one["price"].toInt(), 280);
    EXPECT_EQ(event.lhvo->low["jifen"].toInt(), 100);

    answer("UserActivity.getUserActivity", R"({"activityData": "{\"28\": {}}"})");
    const auto kept = event.lhvo;
    event.getUserActivity();
    untilIdle();
    // The same object is still held, not an equal one built again.
    EXPECT_EQ(event.lhvo, kept);
}

TEST(ShopEntries, GoodsOtherThanPiecesAndRunesAreItemEntriesOfTheirType) {
    for (const ItemType type : {ItemType::item, ItemType::skill, ItemType::gem}) {
        const Goods goods = ShopVO::ConvertItemVO(ShopVO{.type = type, .changeID = 62, .level = 2});
        // The entry is dereferenced below, so the test must stop here if the goods are of another
        // kind.
        ASSERT_TRUE(goods.as<ItemVO>());
        EXPECT_EQ(goods.as<ItemVO>()->type, type);
        EXPECT_EQ(goods.as<ItemVO>()->level, 2);
        EXPECT_EQ(goods.rowId(), 62);
    }
}

}  // namespace
}  // namespace velmora
