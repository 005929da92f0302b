/*
 * Plays the hero summoning event as a player would, by taps on named nodes, and checks what
 * follows on the screen, in the model and among the requests the test server received. The fixture
 * logs in first, and openEvent must bring the screen up before its buttons can be tapped. Tests
 * about the end of the event move the clock relative to the closeTime held by the shared
 * LotteryHeroModel. Two others change data beneath the screen, in the server's table or in the
 * model's own record, to see how the screen bears odd content.
 */
#include "common/rewards/GetSomethingView.h"
#include "foundation/time/TimeFormatUtil.h"
#include "mainpage/MainPageController.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "player/UserModel.h"
#include "shop/LotteryHeroModel.h"
#include "support/Journey.h"
#include "support/LogCapture.h"

namespace velmora {
namespace {

constexpr const char* kBuy = "UserActivity.buyHero";

class LotteryHeroJourney : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        untilIdle();
    }

    void openEvent() {
        openTownEvents();
        until("btn_xianshi", 3);
        EXPECT_EQ(text("btn_xianshi"), "Kaida's Call");
        tap("btn_xianshi");
        until("LotteryHero");
        untilIdle();
    }

    // Fits only a summon the server accepts, since it requires the rewards view to be showing. The
    // view is hidden directly and two steps follow, so that the next tap meets the event screen
    // again.
    void summon(std::string_view button) {
        tap(button);
        tap("MessageBox1/btn_ok");
        untilIdle();
        EXPECT_TRUE(GetSomethingView::isShowing());
        GetSomethingView::HideView();
        step(2);
    }

    // The sprite's name tells whether a chest has been opened: the low one goes from box01 to
    // box02.
    std::string chest(std::string_view button) {
        return find(fmt::format("Box/{}", button)).require<Sprite>().spriteName();
    }
    static int diamonds() { return UserModel::instance().profile().rmb; }
};

TEST_F(LotteryHeroJourney, SummonsEarnPointsThatOpenTheChestsInTurn) {
    openEvent();
    EXPECT_EQ(text("RightLabel/Label_currentScore"), "Points: 0");
    EXPECT_EQ((std::vector{chest("btn_low"), chest("btn_mid"), chest("btn_high")}),
              (std::vector<std::string>{"box01", "box03", "box05"}));

    const int before = diamonds();
    tap("Box/btn_low");
    // With 0 points against the 100 needed, the pop-up explains itself and offers no btn_ok, so it
    // has to be left by btn_close.
    EXPECT_EQ(text("PopUp_jifen/label_message"), "Gather 100 points to open this chest.");
    EXPECT_FALSE(sees("PopUp_jifen/btn_ok"));
    tap("PopUp_jifen/btn_close");

    {
        // The capture lives only inside this block, so the count covers the single summon and not
        // the ten that follow.
        const LogCapture log(log::Level::Debug);
        summon("btn_one");
        EXPECT_EQ(log.countSaying("\"activityData\""), 1) << "the event's refreshed record is kept in the log";
    }
    summon("btn_ten");
    const auto summons = server().received(kBuy);
    // An ASSERT, because the lines below index both requests.
    ASSERT_EQ(summons.size(), 2u);
    EXPECT_EQ(summons.at(0).at("key"), "one");
    EXPECT_EQ(summons.at(1).at("key"), "ten");
    EXPECT_EQ(summons.at(1).at("activityId"), "25");
    EXPECT_EQ(diamonds(), before - 280 - 2580);
    EXPECT_EQ(text("label_rmb"), std::to_string(diamonds()));
    // The two summons bring 110 points together, enough for the low chest's 100.
    EXPECT_EQ(text("RightLabel/Label_currentScore"), "Points: 110");

    tap("Box/btn_mid");
    // While the low chest is unopened, the middle one answers with the order of the chests and not
    // with a number of points.
    EXPECT_EQ(text("PopUp_jifen/label_message"), "Open the chests before it first.");
    tap("PopUp_jifen/btn_close");
    tap("Box/btn_low");
    EXPECT_EQ(text("PopUp_jifen/label_message"), "This chest is ready. Open it?");
    tap("PopUp_jifen/btn_ok");
    untilIdle();
    EXPECT_EQ(posted("UserActivity.getAwardUseJiFen"), 1u);
    GetSomethingView::HideView();
    step(2);
    EXPECT_EQ((std::vector{chest("btn_low"), chest("btn_mid")}), (std::vector<std::string>{"box02", "box03"}));
}

TEST_F(LotteryHeroJourney, ARefusedSummonLeavesPointsAndDiamondsAsTheyWere) {
    openEvent();
    const int before = diamonds();
    // Earlier steps may have asked for the event already, so the later check compares with this
    // count instead of zero.
    const std::size_t fetched = posted("UserActivity.getUserActivity");
    server().refuse(kBuy, 1, "Not enough diamonds.");
    tap("btn_ten");
    tap("MessageBox1/btn_ok");
    untilIdle();
    // The refusal uses the same MessageBox1 that asked for the confirmation, so the text tells the
    // two apart.
    EXPECT_EQ(text("MessageBox1/label_message"), "Not enough diamonds.");
    tap("MessageBox1/btn_ok");
    EXPECT_EQ(diamonds(), before);
    EXPECT_EQ(text("RightLabel/Label_currentScore"), "Points: 0");
    EXPECT_EQ(posted("UserActivity.getUserActivity"), fetched) << "no refreshing after a refusal";
}

// At the end itself the screen shows no time left; a second later the player is back in the town.
TEST_F(LotteryHeroJourney, TheScreenClosesWhenTheEventEnds) {
    openEvent();
    // Skips exactly the time left: with closeTime 1000 and a server time of 400 it skips 600,
    // which puts the clock on the end itself and not past it.
    skip(LotteryHeroModel::instance().lhvo->closeTime - TimeFormatUtil::serverTime());
    step(1);
    EXPECT_EQ(text("Label_time"), "0:00:00");
    EXPECT_TRUE(sees("LotteryHero"));
    skip(1);
    step(2);
    until("MainPage", 2);
    EXPECT_FALSE(sees("LotteryHero"));
}

// Before, the recharge page that the screen had opened stayed behind the town when the event ended under it.
TEST_F(LotteryHeroJourney, TheRechargePageItOpenedClosesWithTheEvent) {
    openEvent();
    tap("btn_addRmb");
    until("Lottery");
    // The extra second goes past the end at once, while the recharge page still lies over the
    // event screen.
    skip(LotteryHeroModel::instance().lhvo->closeTime - TimeFormatUtil::serverTime() + 1);
    step(2);
    until("MainPage", 2);
    EXPECT_FALSE(isAnyScreenBesideTheTown());
}

// The banner's name is the server's: one that leaves the resources is refused by the loader's check.
TEST_F(LotteryHeroJourney, ABannerNamedOutsideTheResourcesIsNotLoaded) {
    server().patchTable("config_activity", R"({"25": {"data":
        "{\"start\":1704067200,\"end\":1735516800,\"cycle\":604800,\"heroId\":3013,\"img\":\"\\\"../assets/Textures/UI/huodongtu\\\"\",\"one\":{\"price\":1,\"jifen\":1},\"ten\":{\"price\":1,\"jifen\":1},\"low\":{\"jifen\":1},\"mid\":{\"jifen\":2},\"hi\":{\"jifen\":3},\"pool\":[]}"}})");
    // The table changed after the login, so the event is fetched again before lhvo can hold the
    // new banner.
    LotteryHeroModel::instance().getUserActivity();
    untilIdle();
    // The name is a quoted string within JSON that is itself a string in the table, so one pair of
    // quotes is left in the model's value.
    EXPECT_EQ(LotteryHeroModel::instance().lhvo->img, "\"../assets/Textures/UI/huodongtu\"");
    openTownEvents();
    tap("btn_xianshi");
    until("LotteryHero");
    untilIdle();
    expectLogged("../assets/Textures/UI/huodongtu");
    // The screen still opens; only its picture stays without an image.
    EXPECT_FALSE(find("Texture_heroIcon").require<Picture>().image());
}

// A chest's awards far more than any chest holds built as many icons in its pop-up.
TEST_F(LotteryHeroJourney, AChestWithFarMoreAwardsThanAnyShowsABoundedNumber) {
    openEvent();
    // A reference, so that the set below changes the model's own record, from which the pop-up is
    // filled.
    JsonData& chest = LotteryHeroModel::instance().lhvo->low;
    JsonData awards = JsonData::array();
    for (int award = 0; award < 1000; ++award)
        awards.Add(chest["awards"][0]);
    chest.set("awards", awards);
    tap("Box/btn_low");
    // 1000 awards in the record, 100 icons built.
    EXPECT_EQ(find("PopUp_jifen/awards").childCount(), 100);
    tap("PopUp_jifen/btn_close");
}

}  // namespace
}  // namespace velmora
