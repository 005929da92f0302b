/*
 * Drives the shop screen by taps against a test server and compares three sides of each step: what
 * the screen shows, what the models hold and what requests the server received. The fixture logs a
 * veteran in and waits for quiet, so a test body starts in the town and reaches the shop by its
 * button or straight through the controller. Replies are replaced or refused before the tap that
 * asks for them. Deadlines are reached by skipping the clock and then letting the open screen run
 * for a few seconds.
 */
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/time/TimeFormatUtil.h"
#include "login/PreLoaderController.h"
#include "mainpage/MainPageController.h"
#include "mainpage/MainPageVL.h"
#include "platform/base/Text.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "player/UserModel.h"
#include "screen/Screens.h"
#include "screen/loading/LoadingController.h"
#include "shop/MysteryShopController.h"
#include "shop/MysteryShopModel.h"
#include "support/Journey.h"

namespace velmora {
namespace {

// The same names count requests, replace or refuse their replies and look up what was sent, so
// they must match the client's request names exactly.
constexpr const char* kFetchMystery = "UserMysteryShop.getUserMysteryShopNew";
constexpr const char* kBuyMystery = "UserMysteryShop.buyOneItem";

class ShopJourney : public VeteranJourney {
protected:
    void SetUp() override {
        // The base goes first, then the login. The wait at the end lets the login's own requests
        // finish, so that a test's counts and taps do not mix with them.
        VeteranJourney::SetUp();
        logIn();
        untilIdle();
    }

    void openShop() {
        tap("btn_zhaHuoDian");
        // Waiting for the screen alone is not enough: the tests read the shelves straight after
        // this, so the requests must be done too.
        until("MysteryShop");
        untilIdle();
    }

    /// Confirms the purchase or the refresh, and puts the goods that it brought away.
    void confirm() {
        tap("MessageBox1/btn_ok");
        untilIdle();
        // A refresh passes through the same box but need not bring a reward pop-up, so the pop-up
        // is hidden only when one is there. Left open, it would lie over the next tap.
        if (GetSomethingView::isShowing()) GetSomethingView::HideView();
        step(2);
    }

    bool isSoldOut(const std::string& cell) { return sees(cell + "/sellout"); }
    // This is not simply the opposite of being sold out: goods whose price cannot be read are not
    // for sale either. A cell without a button fails the test here.
    bool isOnSale(const std::string& cell) { return find(cell).require<Button>().isInteractable(); }

    // The reference points into the shelf, and at() throws when the index is past its end. A value
    // that must outlive a purchase or a refresh has to be copied.
    static const ShopVO& goods(const ShopList& shelf, int index) { return *shelf.at(std::size_t(index)); }
    static const UserVO& profile() { return UserModel::instance().profile(); }
};

// Buying sells the place out; a paid refresh restocks it until the day's refreshes are used up, and the shop's own time
// restocks it once more.
TEST_F(ShopJourney, TheMysteryShopSellsOutRefreshesAndRestocksOnTime) {
    openShop();
    EXPECT_TRUE(sees("toggle_lucky/tab_on")) << "an open lucky shop comes first";
    // render0 is looked up on the tab in front, while the test compares it with shopItems, so the
    // ordinary shop must be chosen first.
    tap("toggle_shop");
    MysteryShopModel& shops = MysteryShopModel::instance();
    // A copy, because the purchase changes the shelf and the price is still needed afterwards.
    const ShopVO bought = goods(shops.shopItems, 0);
    const int gold = profile().coin;

    tap("render0/price");
    confirm();
    EXPECT_EQ(server().received(kBuyMystery).at(0).at("index"), "0");
    EXPECT_TRUE(isSoldOut("render0"));
    EXPECT_FALSE(isOnSale("render0"));
    // A price is text such as "2_10". Dropping the first two characters leaves "10", the gold that
    // must have gone. This holds while the part before the "_" is one character long.
    EXPECT_EQ(profile().coin, gold - std::stoi(bought.price.substr(2)));
    expectFloated("Bought!");

    const int diamonds = profile().rmb;
    tap("btn_refresh");
    EXPECT_THAT(text("MessageBox1/label_message"), testing::HasSubstr("20 diamonds"));
    confirm();
    EXPECT_EQ(posted("UserMysteryShop.refreshShop"), 1u);
    // The amount taken must be the 20 that the message named before the player agreed.
    EXPECT_EQ(profile().rmb, diamonds - 20);
    EXPECT_FALSE(isSoldOut("render0"));
    EXPECT_EQ(shops.todayRefreshTimes, 1);

    // A VIP level of 0 allows one paid refresh a day.
    tap("btn_refresh");
    EXPECT_EQ(text("MessageBox1/btn_ok"), "View VIP");
    tap("MessageBox1/btn_ok");
    until("VIP/tex_curr");
    tap("VIP/btn_return");
    untilGone("VIP/tex_curr");
    // Still one: the second tap led to the VIP screen and back, and sent no refresh.
    EXPECT_EQ(posted("UserMysteryShop.refreshShop"), 1u);
    EXPECT_TRUE(sees("MysteryShop"));

    const std::size_t fetched = posted(kFetchMystery);
    // The ids are kept as plain numbers, since the restocking replaces the goods they are read
    // from.
    const std::vector<int> before{goods(shops.shopItems, 0).id, goods(shops.shopItems, 1).id};
    // One second more than what is left. With a deadline of 1000 and a server time of 400 this
    // skips 601 and lands on 1001, just past it.
    skip(shops.nextRefreshTime - TimeFormatUtil::serverTime() + 1);
    // The open screen has to run for a while to notice that the deadline has passed and to fetch
    // by itself.
    wait(3);
    untilIdle();
    EXPECT_EQ(posted(kFetchMystery), fetched + 1) << "one fetch, and a deadline in the future";
    EXPECT_GT(shops.nextRefreshTime, TimeFormatUtil::serverTime());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_NE((std::vector{goods(shops.shopItems, 0).id, goods(shops.shopItems, 1).id}), before);
    EXPECT_TRUE(sees("toggle_lucky/tab_on")) << "the screen starts again, and the lucky shop is still open";
}

TEST_F(ShopJourney, TheEquipmentLuckyAndDiamondShopsSell) {
    openShop();
    MysteryShopModel& shops = MysteryShopModel::instance();

    // The rune's place is looked up by type instead of being fixed. If the third good is the rune,
    // the index is 2 and the cell is render2. Without a rune the index equals the shelf's size,
    // which names no good.
    const int rune =
        int(std::ranges::find(shops.luckyItems, ItemType::rune, [](const auto& goods) { return goods->type; }) -
            shops.luckyItems.begin());
    const std::string runeCell = "render" + std::to_string(rune);
    EXPECT_EQ(find(runeCell + "/Sprite_cost").require<Sprite>().spriteName(), "jh01") << "paid in seals";
    // Item 89 is what this purchase spends. Only a fall in its count is checked below, not the
    // amount.
    const int seals = UserModel::instance().GetItemsCount(89);
    tap(runeCell + "/price");
    // The box is confirmed by hand here, because confirm() would hide the reward pop-up before the
    // test could see it.
    tap("MessageBox1/btn_ok");
    untilIdle();
    EXPECT_TRUE(GetSomethingView::isShowing()) << "the rune that the shelf showed";
    GetSomethingView::HideView();
    EXPECT_EQ(server().received("UserLuckyShop.buyOneItem").at(0).at("index"), std::to_string(rune));
    EXPECT_TRUE(isSoldOut(runeCell));
    EXPECT_LT(UserModel::instance().GetItemsCount(89), seals);

    tap("toggle_equip");
    const std::size_t pieces = UserModel::instance().userEquips.size();
    const int equipmentGold = profile().coin;
    tap("render0/price");
    confirm();
    EXPECT_EQ(UserModel::instance().userEquips.size(), pieces + 1);
    EXPECT_LT(profile().coin, equipmentGold);
    EXPECT_TRUE(isSoldOut("render0"));

    tap("toggle_diamond");
    const int diamonds = profile().rmb;
    tap("Grid/render[0]/price");
    confirm();
    // The same cell is bought a second time, which works only if the first purchase did not sell
    // it out.
    tap("Grid/render[0]/price");
    confirm();
    const auto purchases = server().received("UserLuckyShop.buyDiamondShopItem");
    ASSERT_EQ(purchases.size(), 2u) << "the diamond shop never sells out";
    // The diamond shop counts from 1: its first cell sends "1", where the first cell of the
    // ordinary shop sends "0".
    EXPECT_EQ(purchases.at(1).at("index"), "1");
    // The two purchases together cost 300.
    EXPECT_EQ(profile().rmb, diamonds - 300);
}

TEST_F(ShopJourney, ARefusedPurchaseLeavesTheShelfAndThePurseAsTheyWere) {
    openShop();
    tap("toggle_shop");
    const int gold = profile().coin, diamonds = profile().rmb;
    // Code 1 brings the server's message to the player; code 0, further down, asks for a new login
    // instead.
    server().refuse(kBuyMystery, 1, "Not enough gold.");
    tap("render0/price");
    tap("MessageBox1/btn_ok");
    untilIdle();
    // The box has the same name as the one that asked for the purchase, so the first tap confirms
    // and the second dismisses the refusal.
    EXPECT_EQ(text("MessageBox1/label_message"), "Not enough gold.");
    tap("MessageBox1/btn_ok");
    EXPECT_TRUE(isOnSale("render0"));
    EXPECT_FALSE(isSoldOut("render0"));
    EXPECT_EQ(profile().coin, gold);
    EXPECT_EQ(profile().rmb, diamonds);
    // The model is checked beside the screen: a have of 1 marks a good that is still there to buy.
    EXPECT_EQ(MysteryShopModel::instance().shopItems.at(0)->have, 1);

    // A lost login leaves no veil behind its box.
    server().refuse(kBuyMystery, 0, "Please log in again.");
    tap("render0/price");
    tap("MessageBox1/btn_ok");
    untilIdle();
    EXPECT_EQ(text("MessageBox1/btn_ok"), "Log in again");
    EXPECT_FALSE(LoadingController::instance().isLoading());
}

TEST_F(ShopJourney, PlacesBeyondTheGoodsShowNothingAndGoodsBeyondThePlacesAreLeftOut) {
    // Builds a reply with the wanted number of goods, numbered from 100: shelf(2) holds 100 and
    // 101, with a comma before each but the first. The shop's goods are JSON text inside JSON,
    // hence the escaped quotes, and the doubled braces are how fmt writes a single one.
    const auto shelf = [](int count) {
        std::string goods;
        for (int index = 0; index < count; ++index)
            goods += fmt::format(R"({}{{\"id\":{},\"changeID\":21,\"count\":1,\"price\":\"2_10\",\"have\":1}})",
                                 index ? "," : "", 100 + index);
        return fmt::format(R"({{"code":11,"currentTime":{},"data":{{"todayRmbRefreshTimes":0,
            "shopItems":"{{\"nextRefreshTime\":1999999999,\"items\":[{}]}}"}}}})",
                           TimeFormatUtil::serverTime(), goods);
    };
    server().replace(kFetchMystery, shelf(3));
    openShop();
    tap("toggle_shop");
    EXPECT_TRUE(sees("render2"));
    EXPECT_FALSE(sees("render3")) << "the lucky shop's fourth good must not stay for sale";

    // Ten goods for eight places: render0 to render7 take the first eight.
    server().replace(kFetchMystery, shelf(10));
    // The model fetches without the screen being opened again, so the tabs are switched away and
    // back before the cells are read.
    MysteryShopModel::instance().GetUserMysteryShop();
    untilIdle();
    tap("toggle_equip");
    tap("toggle_shop");
    EXPECT_TRUE(sees("render7")) << "eight places, and the rest left out";
}

TEST_F(ShopJourney, GoodsThatCannotBeShownLeaveTheRestOfTheShelf) {
    // A null among the goods crashed the client, and a price without its "_" left the shelf half drawn.
    const std::string good = R"({\"id\":1,\"changeID\":21,\"count\":1,\"price\":\"2_10\",\"have\":1})";
    const std::string priceless = R"({\"id\":2,\"changeID\":21,\"count\":1,\"price\":\"10\",\"have\":1})";
    server().replace(kFetchMystery, fmt::format(R"({{"code":11,"currentTime":{},"data":{{"todayRmbRefreshTimes":0,
        "shopItems":"{{\"nextRefreshTime\":1999999999,\"items\":[{},{},null,7,{}]}}"}}}})",
                                                TimeFormatUtil::serverTime(), good, priceless, good));
    openShop();
    tap("toggle_shop");
    expectLogged("");
    // Of the five entries the null and the 7 are dropped, while the good without a readable price
    // keeps its place. The last good therefore moves up to render2.
    EXPECT_EQ(MysteryShopModel::instance().shopItems.size(), 3u);
    EXPECT_TRUE(isOnSale("render0"));
    EXPECT_FALSE(isOnSale("render1")) << "what shows no price is not sold";
    EXPECT_TRUE(isOnSale("render2"));
    EXPECT_FALSE(sees("render3"));

    // The first row loses the "_" of its price. The game is reloaded and entered again so that the
    // client works from the changed table.
    server().patchTable("config_diamond_shop", R"({"1": {"price": "300"}})");
    PreLoaderController::instance().reloadGame();
    logIn();
    untilIdle();
    openShop();
    tap("toggle_diamond");
    expectLogged("");
    EXPECT_EQ(count("Grid/render"), tables().config_diamond_shopDic.size());
    // The row after the broken one must still be drawn. Its label is the part behind the "_", so
    // "2_10" would show as 10.
    EXPECT_EQ(text("Grid/render[1]/label_price"), text::split(tables().config_diamond_shopDic.at(2)->price, '_').at(1));
}

// A restocking starts the screen again, and must bring back what lucky mode put away without changing the way back.
TEST_F(ShopJourney, TheLuckyShopClosingRestoresTheOtherTabsAndKeepsTheWayBack) {
    // Kept to compare at the end, where the town must be the very same page and not a new one.
    const Ref<MainPageVL> town = MainPageController::instance().mp;
    // The second argument opens the shop in lucky mode, which hides the other tabs and blocks the
    // button for more diamonds.
    MysteryShopController::instance().ShowView(0, true);
    until("MysteryShop");
    untilIdle();
    EXPECT_FALSE(sees("toggle_shop"));
    EXPECT_FALSE(canTap("MysteryShop/btn_addRmb"));

    skip(MysteryShopModel::instance().closeTime - TimeFormatUtil::serverTime() + 1);
    wait(3);
    untilIdle();
    EXPECT_FALSE(sees("toggle_lucky"));
    EXPECT_TRUE(sees("toggle_shop/tab_on"));
    EXPECT_TRUE(sees("toggle_equip") && sees("toggle_diamond"));
    EXPECT_TRUE(canTap("MysteryShop/btn_addRmb"));
    EXPECT_EQ(find("MysteryShop/btn_addRmb").require<Sprite>().spriteName(), "button_plus");

    tap("MysteryShop/btn_return");
    step(2);
    EXPECT_FALSE(sees("MysteryShop"));
    // Testing town as well keeps two empty references from passing as equal.
    EXPECT_TRUE(town && MainPageController::instance().mp == town) << "lucky mode leaves the town as it was";
}

TEST_F(ShopJourney, AShopThatCannotOpenGivesTheOpenersScreenBack) {
    server().refuse("UserLuckyShop.getUserLuckyShop", 1, "The shops are shut.");
    tap("btn_zhaHuoDian");
    until("MessageBox1/btn_ok");
    tap("MessageBox1/btn_ok");
    until("MainPage", 3);
    EXPECT_TRUE(canTap("btn_zhaHuoDian"));

    int cameBack = 0;
    server().refuse("UserLuckyShop.getUserLuckyShop", 1, "The shops are shut.");
    // The opener's callback must run exactly once although the shop never appears; without it the
    // opener would not learn that it has the screen again.
    MysteryShopController::instance().ShowView(0, false, [&] { ++cameBack; });
    untilIdle();
    EXPECT_EQ(cameBack, 1);
    EXPECT_FALSE(sees("MysteryShop"));
}

TEST_F(ShopJourney, TheWayBackClosesTheShopEvenWhenTheTownFails) {
    openShop();
    // A lost reply has left the client without the main character, which the town reads as it opens.
    const auto roles = std::exchange(UserModel::instance().userRoles, {});
    tap("MysteryShop/btn_return");
    step(2);
    UserModel::instance().userRoles = roles;
    // The town's failure writes to the log, and that is expected here.
    forgiveLogged();
    EXPECT_FALSE(sees("MysteryShop")) << "before, the shop stayed behind the town";
}

// The forge's game reads the alchemy record, so the record is fetched first; the game is not open, and the shop stays.
TEST_F(ShopJourney, MoreGoldAsksForTheAlchemyRecordFirst) {
    openShop();
    tap("btn_addCoin");
    until("ForgeGames");
    EXPECT_EQ(posted("UserBuyCoin.getUserBuyCoin"), 1u);
    EXPECT_FALSE(sees("MysteryShop")) << "the game takes the shop's place";
}

// The lucky shop opens over the screen whose rewards brought it. Before, its gold game went back to a new town, and the
// screen stayed behind the town.
TEST_F(ShopJourney, TheLuckyShopsGoldGameGoesBackToTheScreenBeneath) {
    // The bag is opened first so that the lucky shop has a screen other than the town beneath it.
    tap("btn_bag");
    until("Bag");
    MysteryShopController::instance().ShowView(0, true);
    until("MysteryShop");
    untilIdle();
    tap("btn_addCoin");
    until("ForgeGames");
    untilIdle();
    tap("ForgeGames/btn_return");
    step(2);
    EXPECT_FALSE(sees("ForgeGames"));
    // The way back must lead to the bag alone: the town stays closed, and the bag's own button
    // must take taps again.
    EXPECT_FALSE(isOpen(MainPageController::instance().mp));
    EXPECT_TRUE(canTap("Bag/btn_close1"));
}

}  // namespace
}  // namespace velmora
