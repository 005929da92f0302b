/*
 * Follows purchases and their awards through the recharge screen, the VIP pages, the limited packs
 * and the monthly packs. A purchase builds an order, pays at the local store and is checked with
 * the server until it is credited; the tests then compare the player's diamonds, the saved records
 * and what the screens offer. Since checks are spaced out in time, a test has to call untilSettled
 * before it reads the outcome. Two plain tests cover the helpers that split privilege lines and
 * match an order to its pack.
 */
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/EventRows.h"
#include "foundation/json/JsonMapper.h"
#include "login/PreLoaderController.h"
#include "mainpage/MainPageController.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/host/Store.h"
#include "platform/widgets/Label.h"
#include "player/UserModel.h"
#include "player/records/PlainRecords.h"
#include "screen/list/UIList.h"
#include "screen/loading/LoadingController.h"
#include "shop/FirstAwardView.h"
#include "shop/LotteryModel.h"
#include "shop/MonthlyGiftView.h"
#include "shop/PayUtil.h"
#include "shop/VIPController.h"
#include "shop/VIPModel.h"
#include "shop/VIPView.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using testing::ElementsAre;

constexpr const char* kCheck = "Borvanesy.checkOrder";

class PackagesJourney : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        untilIdle();
        // The store is one shared object, so its outcome is set for each test and not left to what
        // ran before.
        LocalStore::instance().outcome = LocalStore::Outcome::Pays;
    }

    /// Through the waits between the checks of a purchase.
    void untilSettled() {
        // Idle alone is not the end of a purchase, because the next check may still be waiting for
        // its time. Three rounds let 7.5 seconds pass, enough for a first check that finds the
        // payment pending and a second that credits it.
        for (int round = 0; round < 3; ++round) {
            untilIdle();
            wait(2.5);
        }
        untilIdle();
    }
    // Waits for the pop-up both to come and to go, so that the next tap cannot meet it.
    void closeRewards() {
        until("\"Rewards\"");
        tap("\"Collect\"");
        untilGone("\"Rewards\"");
    }

    /// The cell of that monthly pack.
    MonthlyGiftRender& packCell(int packId) {
        // A cell may have no cfg, so that is tested before its id. A pack that is not listed
        // throws, which fails the test with the pack's number instead of reading a wrong cell.
        for (MonthlyGiftRender* cell : find("Scroll View").require<UIList>().cells<MonthlyGiftRender>())
            if (cell->cfg && cell->cfg->id == packId) return *cell;
        throw std::runtime_error(fmt::format("no cell shows pack {}", packId));
    }
    // Looks the cell up anew at each call, because the list is filled again after a purchase.
    std::string packTimes(int packId) { return packCell(packId).label("label_times").text(); }

    static int diamonds() { return UserModel::instance().profile().rmb; }
    static bool isVeiled() { return LoadingController::instance().isLoading(); }
    // Reads the badge's own active flag; the button must have a notice_icon child, since the
    // result of the inner find is used unchecked.
    bool isBadgeLit(std::string_view button) { return find(button).find("notice_icon")->isActive(); }
};

// The steps build on one another: the purchase lights the first purchase award and lifts the
// player to VIP 1, and that level is what makes the VIP award claimable.
TEST_F(PackagesJourney, ATierIsCreditedThenTheFirstPurchaseAwardAndAVipLevelAwardAreCollectedOnce) {
    EXPECT_FALSE(sees("btn_firstRecharge/notice_icon")) << "nothing bought yet";
    const int before = diamonds();
    tap("btn_addRmb");
    until("yueka");
    EXPECT_TRUE(sees("\"First time: +300\""));
    tap("\"x300\"");
    untilSettled();
    const auto checks = server().received(kCheck);
    ASSERT_EQ(checks.size(), 2u) << "not yet paid, then credited";
    // The saved value comes back as JSON text, so a string carries its quotes while the number
    // further down does not.
    EXPECT_EQ(server().saved("orders", "/" + checks.at(1).at("orderId") + "/status"), "\"credited\"");
    // The tier's 300 and the first-time 300 make 600. From now on the same tier offers only the
    // bonus of 30.
    EXPECT_EQ(diamonds(), before + 600);
    EXPECT_EQ(text("label_rmb"), std::to_string(before + 600));
    EXPECT_TRUE(sees("\"Bonus: +30\""));
    EXPECT_FALSE(isVeiled());
    EXPECT_EQ(VIPModel::instance().myVipLv, 1) << "4.99 in all";
    tap("btn_return");
    untilGone("yueka");

    EXPECT_TRUE(isBadgeLit("btn_firstRecharge")) << "lit by the purchase's news, without a new login";
    tap("btn_firstRecharge");
    until("Label_content");
    tap("btn_get");
    closeRewards();
    EXPECT_FALSE(sees("Label_content"));
    EXPECT_FALSE(sees("btn_firstRecharge")) << "collected: the town offers it no more";
    EXPECT_EQ(server().saved("times", "/firstRechargeAward"), "1");
    // The first purchase award adds 200 to the tier's 600.
    EXPECT_EQ(diamonds(), before + 600 + 200);

    tap("btn_vip");
    until("tex_curr");
    EXPECT_EQ(text("label_viplevel"), "VIP 2") << "the level after the player's own";
    // btn_right turns to the lower level and btn_left to the higher one, so this leads from VIP 2
    // back to VIP 1.
    tap("btn_right");
    EXPECT_EQ(text("label_viplevel"), "VIP 1");
    EXPECT_TRUE(canTap("btn_awards"));
    tap("btn_awards");
    closeRewards();
    EXPECT_EQ(server().received("UserVip.getVipLevelAward").at(0).at("level"), "1");
    EXPECT_EQ(VIPModel::instance().levelAward, "1");
    EXPECT_EQ(text("btn_awards/label_btn"), "Claimed");
    EXPECT_FALSE(canTap("btn_awards"));
    tap("btn_return");
    untilGone("tex_curr");

    // Opened a second time to see that the claim is kept outside the page, and not only in the
    // button just tapped.
    tap("btn_vip");
    until("tex_curr");
    tap("btn_right");
    EXPECT_EQ(text("btn_awards/label_btn"), "Claimed") << "a claimed level stays claimed";
    EXPECT_FALSE(canTap("btn_awards"));
    tap("btn_left");
    // The label alone does not tell whether a level can be claimed: an unreached one still says
    // "Collect", on a button that cannot be tapped.
    EXPECT_EQ(text("btn_awards/label_btn"), "Collect");
    EXPECT_FALSE(canTap("btn_awards")) << "VIP 2 is not reached";
}

TEST_F(PackagesJourney, ARefusedOneTimeOfferCanBeBoughtAgain) {
    const int before = diamonds();
    tap("btn_addRmb");
    until("yueka");
    // Held before the tap: the order's id is known only once it has been built, and its status
    // must be changed before any check is answered.
    server().hold(kCheck);
    tap("\"x100\"");
    until([&] { return !server().received("Borvanesy.buildOrder").empty(); });
    const std::string refused = server().received("Borvanesy.buildOrder").at(0).at("orderId");
    server().patchSave("orders", fmt::format(R"({{"{}": {{"status": "refused"}}}})", refused));
    server().release();
    expectFloated("The store refused this payment.");
    untilIdle();
    EXPECT_FALSE(isVeiled());
    EXPECT_EQ(diamonds(), before);
    // With the count at 0 the offer stays on the screen, which the second tap relies on.
    EXPECT_EQ(UserModel::instance().timesVO->yiyuanBought, 0);

    tap("\"x100\"");
    untilSettled();
    EXPECT_EQ(diamonds(), before + 200);
    EXPECT_FALSE(sees("\"x100\"")) << "bought once, it is gone";
    // The second attempt is an order of its own; the refused id is not used again.
    EXPECT_NE(server().received("Borvanesy.buildOrder").at(1).at("orderId"), refused);
}

TEST_F(PackagesJourney, TheVipScreenShowsEveryLevelsPrivilegesAndAward) {
    tap("btn_vip");
    until("tex_curr");
    EXPECT_EQ(text("label_lvbar"), "VIP 0 · 60 more diamonds to VIP 1");
    // MaxVip() is one more than the highest level: if it gave 13, the loop would walk the pages 1
    // to 12.
    const int top = VIPModel::instance().MaxVip() - 1;
    for (int level = 1; level <= top; ++level) {
        EXPECT_EQ(text("label_viplevel"), fmt::format("VIP {}", level));
        EXPECT_EQ(count("Scroll View/render"), 5) << level;
        EXPECT_THAT(texts("Scroll View/label_desc"),
                    testing::Contains(testing::HasSubstr(fmt::format("Energy purchases a day: {}", 2 + level))));
        // Counts the award cells in view. Level 1 shows 3 and level 8 shows 10; higher levels stay
        // at 10, the number of cells looked at.
        int awards = 0;
        for (int cell = 0; cell < 10; ++cell)
            awards += sees(fmt::format("Grid_awards/award_{}", cell));
        EXPECT_EQ(awards, std::min(2 + level, 10)) << level;
        // No tap on the top level, so that the check after the loop still finds its page open.
        if (level < top) tap("btn_left");
    }
    EXPECT_FALSE(canTap("btn_left")) << "the top level is the last page";
    tap("btn_getvip");
    until("yueka");
    EXPECT_FALSE(sees("tex_curr"));
}

TEST_F(PackagesJourney, AClaimOfLevelTenLeavesLevelOneToClaim) {
    VIPModel& vip = VIPModel::instance();
    vip.myVipLv = 1;
    // The text "10" contains the character 1, so a plain search for it would take level 1 as
    // claimed. The list has to be compared number by number.
    vip.levelAward = "10";
    VIPController::instance().ShowView();
    until("tex_curr");
    tap("btn_right");
    EXPECT_EQ(text("label_viplevel"), "VIP 1");
    EXPECT_TRUE(canTap("btn_awards"));
    vip.levelAward = "1,10";
    // Hidden and shown again so that the page is drawn from the new list.
    VIPController::instance().HideView();
    VIPController::instance().ShowView();
    until("tex_curr");
    tap("btn_right");
    EXPECT_FALSE(canTap("btn_awards"));
}

TEST(PrivilegeLines, SplitAtCommasAndPaddedOutsideChinese) {
    // Shorter lines are filled with spaces to the longest one: "Energy" has 6 characters and gets
    // 6 more to match the 12 of "Sweeps a day". With the flag set, as in the next check, nothing
    // is added.
    EXPECT_THAT(privilegeLines("Energy,Sweeps a day", false), ElementsAre("Energy      ", "Sweeps a day"));
    EXPECT_THAT(privilegeLines("体力,每日扫荡", true), ElementsAre("体力", "每日扫荡"));
    // The lines have 2 and 4 UTF-16 units, hence two spaces. Counted in UTF-8 bytes they would be
    // 6 and 12, and the padding would be six.
    EXPECT_THAT(privilegeLines("体力,扫荡次数", false), ElementsAre("体力  ", "扫荡次数")) << "by UTF-16 length";
    // An empty text gives no line at all, not one empty line.
    EXPECT_TRUE(privilegeLines("", false).empty());
}

TEST_F(PackagesJourney, ALimitedPackIsBoughtAndThenCollectedWithoutAFurtherTap) {
    tap("btn_shouchong");
    until("label_desc");
    EXPECT_EQ(text("label_title"), "Starter I");
    tap("toggle2");
    EXPECT_EQ(text("label_title"), "Starter II");
    EXPECT_EQ(text("btn_get/label_btn"), "Buy");
    tap("btn_get");
    // The claim follows the credited purchase by itself, so the rewards come up with no second tap
    // on btn_get.
    untilSettled();
    closeRewards();
    EXPECT_FALSE(sees("label_desc")) << "the panel closes once the pack is collected";
    // "Starter II" is number 1 in the saved record and in the claim's type, one less than in its
    // title. The value 2 stands there once the pack has been bought and collected.
    EXPECT_EQ(server().saved("times", "/xianShiLiBao1"), "2");
    EXPECT_EQ(UserModel::instance().timesVO->xianShiLiBao1, 2);
    const auto claims = server().received("UserRechargeAward.getFirstRechargeAward");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims.at(0).at("type"), "1");
    EXPECT_FALSE(isVeiled());

    tap("btn_shouchong");
    until("label_desc");
    tap("toggle2");
    EXPECT_EQ(text("btn_get/label_btn"), "Claimed");
    EXPECT_FALSE(canTap("btn_get"));
    tap("btn_close");
    untilGone("label_desc");
    EXPECT_TRUE(MainPageController::instance().isShowing());

    bool stoodWhenCalled = false;
    // The callback is run by HideView, while the panel still counts as showing. The local it
    // captures by reference is alive then, as both calls are made here.
    FirstAwardView::ShowView([&] { stoodWhenCalled = FirstAwardView::isShowing(); });
    FirstAwardView::HideView();
    EXPECT_TRUE(stoodWhenCalled) << "what waits for the panel runs before it goes";
    EXPECT_FALSE(FirstAwardView::isShowing());
}

TEST_F(PackagesJourney, APackWhoseAwardsOrPriceDoNotReadShowsWhatDoesAndSellsNothing) {
    // A null among a pack's awards crashed the panel, and a pack without its price left it half drawn.
    const std::string listed = tables().cfgActivityDict.at(21)->data();
    // Counted before the list is spoilt, so it holds only the awards that can be read.
    const int awards = JsonMapper::ToObject(listed).Count();
    // Cutting off the opening bracket lets two bad entries go in front: "[a,b]" becomes
    // "[null,7,a,b]".
    const JsonData spoilt = JsonData::object({{"21", JsonData::object({{"data", "[null,7," + listed.substr(1)}})}});
    server().patchTable("config_activity", spoilt.ToJson());
    server().patchTable("config_base", R"({"xianShiLiBao1": {"value": ""}})");
    // The tables are loaded again to take in the patches, and that calls for a new login.
    PreLoaderController::instance().reloadGame();
    logIn();
    untilIdle();
    // An empty price is no price, not a price of zero, which would let the pack be ordered for
    // nothing.
    EXPECT_EQ(PayUtil::priceOf("xianshi(libao)1", 0), std::nullopt);
    tap("btn_shouchong");
    until("label_desc");
    tap("toggle2");
    EXPECT_EQ(text("label_title"), "Starter II");
    int shown = 0;
    // Only active slots count, since the panel may keep unused ones. The null and the 7 must fill
    // none.
    for (const SceneObject* slot : find("Panel/slots").children())
        shown += slot->isActive();
    EXPECT_EQ(shown, awards);
    tap("btn_get");
    untilIdle();
    expectLogged("has no price");
    // The purchase stops before an order is built, and the panel stays open.
    EXPECT_TRUE(server().received("Borvanesy.buildOrder").empty());
    EXPECT_TRUE(sees("label_desc"));
}

TEST_F(PackagesJourney, TheFirstPurchaseAwardRefusedBeforeAnyPurchaseLeadsToTheRechargeScreen) {
    tap("btn_firstRecharge");
    until("Label_content");
    tap("btn_get");
    // Checked straight after the tap, before the answer can have arrived.
    EXPECT_FALSE(isVeiled()) << "the claim goes out with the panel still usable";
    until("\"Make your first purchase to earn this award.\"");
    EXPECT_EQ(text("MessageBox1/btn_ok"), "Top up");
    tap("MessageBox1/btn_ok");
    until("yueka");
    EXPECT_FALSE(sees("Label_content"));
    tap("btn_return");
    untilGone("yueka");
    // Opened once more to show that its own return button leads to the town, not to the recharge
    // screen.
    tap("btn_firstRecharge");
    until("Label_content");
    tap("btn_return");
    untilGone("Label_content");
    EXPECT_TRUE(MainPageController::instance().isShowing());
}

TEST_F(PackagesJourney, AMonthlyPackShowsOnlyItsOwnAwardsAndItsCountAfterAPurchase) {
    tap("btn_libao");
    until("render");
    // The first number is what is left and the second the limit: 1/1 before the purchase, 0/1
    // after it. Pack 3 goes from its limit of 3 to 2/3 in the same way.
    EXPECT_EQ(packTimes(1), "1/1");
    EXPECT_EQ(packCell(3).label("label_limit").text(), "3 a week");
    tap("\"Weekly Chest\"");
    until("PopUp_info");
    tap("PopUp_info/btn_buy");
    untilSettled();
    until("\"Rewards\"");
    EXPECT_EQ(count("GetSomething/icons/ItemPrefab"), 3) << tables().rechargeGift.at(3)->awards;
    tap("\"Collect\"");
    untilGone("\"Rewards\"");
    EXPECT_EQ(packTimes(3), "2/3") << "the list is filled again";
    // The pack's number closes the order id, and this is how the purchase is matched to its pack.
    EXPECT_TRUE(server().received(kCheck).at(0).at("orderId").ends_with("_3"));

    // A purchase that is not this screen's shows no pack's awards.
    PayUtil::BuyGiftCard(PayConst::YUEKA, 0);
    untilSettled();
    // The month card's order names no monthly pack, so the screen must not answer it with the
    // awards of the pack still open in PopUp_info.
    EXPECT_FALSE(sees("\"Rewards\""));

    tap("PopUp_info/btn_close");
    tap("\"Daily Diamonds\"");
    EXPECT_TRUE(sees("\"Diamonds x50\"")) << "each award named with its count";
    tap("PopUp_info/btn_buy");
    untilSettled();
    closeRewards();
    EXPECT_EQ(packTimes(1), "0/1");
    EXPECT_FALSE(canTap("PopUp_info/btn_buy")) << "the day's last";
    EXPECT_TRUE(packCell(1).object("Sprite_sellOut").isActive());
    tap("PopUp_info/btn_close");
    tap("btn_return");
    untilGone("PopUp_info");
    EXPECT_TRUE(MainPageController::instance().isShowing());

    // A day's pack is for sale again the next day.
    skip(86400);
    // The skip of 86400 seconds is one whole day, after which the daily count starts again.
    tap("btn_libao");
    until("render");
    EXPECT_EQ(packTimes(1), "1/1");
}

TEST(MonthlyPacks, AnOrderNamesItsPackLast) {
    // The whole part after the last underscore has to match: 13 ends in the digit 3 but is not
    // pack 3, and the recharge order ends in 10001.
    EXPECT_TRUE(isOrderOfPack("meiyuelibao_3.49_1700000000_10001_3", 3));
    EXPECT_FALSE(isOrderOfPack("meiyuelibao_3.49_1700000000_10001_13", 3));
    EXPECT_FALSE(isOrderOfPack("recharge_3.49_1700000000_10001", 3));
}

}  // namespace
}  // namespace velmora
