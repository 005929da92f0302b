#include "activities/SevendaysModel.h"
#include "common/rewards/GetSomethingView.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "player/UserModel.h"
#include "player/records/UserHeroVO.h"
#include "screen/list/UIList.h"
#include "shop/LimitShopViewController.h"
#include "shop/LimitShopViewModel.h"
#include "shop/LotteryController.h"
#include "support/Journey.h"

namespace velmora {
namespace {

constexpr const char* kBuy = "UserHerobreakShop.buyBreakShopItem";

class LimitShopJourney : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        untilIdle();
    }

    void openList() {
        openTownEvents();
        until("btn_limitShop", 3);
        tap("btn_limitShop");
        until("LimitShop");
    }

    void buyInPopUp() {
        tap("PopUp/btn_buy");
        tap("MessageBox1/btn_ok");
        untilIdle();
        if (GetSomethingView::isShowing()) GetSomethingView::HideView();
        step(2);
    }

    /// The server has an offer for hero 3014, which comes with that hero.
    void offerWithAHero() {
        server().addSys("UserTimes.getUserTimes",
                        R"({"breakShopData": {"heroid": 3014, "price": 450, "closetime": 1999999999,
            "awards": [{"type": 0, "id": 191, "count": 20}]}})");
        UserModel::instance().GetUserTimes();
        untilIdle();
    }

    /// The hero 3014 comes to the player, and the pop-up that shows him closes.
    void showHero() {
        auto hero = std::make_shared<UserHeroVO>();
        hero->heroType = 3014;
        GetSomethingView::ShowView(Reward::NewHero, {hero});
        until([] { return GetSomethingView::isShowing(); }, 10);
        GetSomethingView::HideView();
        step(3);
    }

    int offersListed() { return find("Main/Scroll View").require<UIList>().count(); }
    static int diamonds() { return UserModel::instance().profile().rmb; }
};

TEST_F(LimitShopJourney, TheListSellsEachHerosPackUntilNoneIsLeft) {
    openList();
    EXPECT_EQ(offersListed(), 3);
    EXPECT_EQ(text("render[0]/label_name"), "Kaida Starter");
    EXPECT_THAT(text("render[0]/label_remain"), testing::StartsWith("Time left: 47:59"));

    const int before = diamonds();
    tap("render[0]");
    EXPECT_EQ(text("PopUp/btn_buy/Label"), "600");
    EXPECT_EQ(text("PopUp/Label1"), "1200");
    buyInPopUp();
    EXPECT_EQ(server().received(kBuy).at(0).at("heroid"), "3013");
    EXPECT_EQ(diamonds(), before - 600);
    EXPECT_FALSE(sees("PopUp")) << "back to the list, which has one pack fewer";
    EXPECT_EQ(offersListed(), 2);

    // Closing the pop-up of the list keeps the list.
    tap("render[0]");
    tap("PopUp/btn_close");
    EXPECT_TRUE(sees("Main"));

    for (int left = 2; left > 0; --left) {
        tap("render[0]");
        buyInPopUp();
    }
    EXPECT_EQ(server().received(kBuy).size(), 3u);
    EXPECT_FALSE(sees("LimitShop")) << "the last purchase brings no list, and the town comes back";
    until("MainPage", 2);
}

// The shop stays beneath the recharge screen that it opens; should anything have put it aside meanwhile, it comes back
// when that screen is replaced or closed.
TEST_F(LimitShopJourney, TheRechargeScreenOpenedFromTheShopBringsTheShopBack) {
    LimitShopViewController& shop = LimitShopViewController::Instance();
    LotteryController& recharge = LotteryController::instance();
    openList();
    EXPECT_FALSE(recharge.IsViewOpen());
    tap("Main/btn_addRmb");
    until("yueka");
    EXPECT_TRUE(recharge.IsViewOpen());

    shop.HideActive();
    recharge.showLottery(2, true);
    EXPECT_TRUE(shop.isShowing()) << "at once, as the open recharge screen goes";
    EXPECT_TRUE(recharge.IsViewOpen());

    shop.HideActive();
    tap("btn_return");
    untilGone("yueka");
    EXPECT_TRUE(shop.isShowing());
    EXPECT_FALSE(recharge.IsViewOpen());
}

TEST_F(LimitShopJourney, ARefusedPurchaseLeavesThePopUpAsItWas) {
    openList();
    tap("render[1]");
    const int before = diamonds();
    server().refuse(kBuy, 1, "That offer has ended.");
    buyInPopUp();
    EXPECT_EQ(text("MessageBox1/label_message"), "That offer has ended.");
    tap("MessageBox1/btn_ok");
    EXPECT_TRUE(sees("PopUp/btn_buy"));
    EXPECT_EQ(offersListed(), 3);
    EXPECT_EQ(diamonds(), before);
}

// The offer that comes with a hero pops up when the hero's pop-up closes, once.
TEST_F(LimitShopJourney, AHerosOfferPopsUpOnceAfterTheHero) {
    offerWithAHero();
    showHero();
    until("LimitShop/PopUp");
    EXPECT_FALSE(sees("LimitShop/Main"));
    EXPECT_EQ(text("PopUp/btn_buy/Label"), "450");
    EXPECT_FALSE(LimitShopViewModel::Instance().simpleItemJD.isPresent());
    tap("PopUp/btn_close");
    step(2);
    EXPECT_FALSE(sees("LimitShop"));

    showHero();
    EXPECT_FALSE(sees("LimitShop"));
}

TEST_F(LimitShopJourney, AHerosOfferWaitsUntilTheLessonIsOver) {
    offerWithAHero();

    // A lesson that points at the way back, as the one after the first summon does: before, the offer covered it,
    // the pointed tap went through to the screen below, and the offer stayed behind the town.
    TutorialGuideController& lessons = TutorialGuideController::Instance();
    lessons.play({TutorialVO{.pos = {-510, 289}, .size = {90, 56}, .isOnMainPage = true}});
    step(2);
    ASSERT_TRUE(lessons.IsTutoring());
    showHero();
    EXPECT_FALSE(sees("LimitShop"));
    EXPECT_TRUE(LimitShopViewModel::Instance().simpleItemJD.isPresent()) << "the offer is kept";

    lessons.HideView();
    step(2);
    showHero();
    until("LimitShop/PopUp");
    EXPECT_FALSE(LimitShopViewModel::Instance().simpleItemJD.isPresent());
}

// A pack's awards far more than any pack holds built as many icons in its pop-up.
TEST_F(LimitShopJourney, APackWithFarMoreAwardsThanAnyShowsABoundedNumber) {
    std::string awards = R"({"type": 0, "id": 191, "count": 20})";
    for (int award = 1; award < 1000; ++award)
        awards += R"(, {"type": 0, "id": 191, "count": 20})";
    server().addSys("UserTimes.getUserTimes",
                    fmt::format(R"({{"breakShopData": {{"heroid": 3014, "price": 450, "closetime": 1999999999,
        "awards": [{}]}}}})",
                                awards));
    UserModel::instance().GetUserTimes();
    untilIdle();
    showHero();
    until("LimitShop/PopUp");
    EXPECT_EQ(find("PopUp/AwardsRoot/Grid").childCount(), 100);
    tap("PopUp/btn_close");
}

}  // namespace
}  // namespace velmora
