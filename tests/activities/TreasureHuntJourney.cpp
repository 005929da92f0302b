/*
 * Plays the hunt event, in which a draw runs a marker to a box and the points earned can be spent
 * in a shop. The tests write the event's save before opening the screen, so that points, purchases
 * and rank are known from the start. Draws and purchases pass a confirmation box, a rank award is
 * claimed directly, and all three end in the same awards pop-up. The rune test changes the open
 * view's own data instead, and compares the tooltips of two tabs.
 */
#include <gmock/gmock.h>

#include "activities/hunt/TreasureHuntController.h"
#include "activities/hunt/TreasureHuntModel.h"
#include "activities/hunt/TreasureHuntView.h"
#include "foundation/json/JsonParse.h"
#include "foundation/text/Lan.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/controls/Button.h"
#include "support/Journey.h"

namespace velmora {
namespace {

// The span is 49 days or 4233600 seconds, which makes 1708300800, still within a 32-bit int.
constexpr int kRanksFrom = 1704067200 + 7 * 7 * 24 * 3600;

TEST(TreasureHuntPurchases, TheShopsRecordReadsAsGoodsAndCounts) {
    using Bought = std::map<int, int>;
    EXPECT_EQ(TreasureHuntModel::purchasesOf("3_1,5_2"), (Bought{{3, 1}, {5, 2}}));
    EXPECT_EQ(TreasureHuntModel::purchasesOf(""), Bought{});
    // Of the four pieces between the commas one counts: the second is empty, x is not a number and
    // 7 has no count. A bad piece does not stop the reading of the others.
    EXPECT_EQ(TreasureHuntModel::purchasesOf("3_1,,x_2,7"), (Bought{{3, 1}})) << "what is no pair is passed over";
}

class TreasureHunt : public VeteranJourney {
protected:
    void open() {
        openTownEvents();
        tap("btn_xunbao");
        until("AwardsRoot");
        untilIdle();
    }
    // The controller's pointer is followed unchecked, so open has to come first.
    TreasureHuntView& view() { return *TreasureHuntController::instance()._view; }
    void confirm() {
        until("MessageBox1");
        tap("MessageBox1/btn_ok");
        untilIdle();
    }
    void takeTheAwards() {
        until("GetSomething/btn_ok");
        tap("GetSomething/btn_ok");
        untilIdle();
    }
};

TEST_F(TreasureHunt, ADrawRunsTheMarkerToItsPrizeAndTheShopSellsUpToItsLimit) {
    logIn();
    // Points enough for the shop, and two of the three diamond packs bought already.
    server().patchSave("event30", R"({"score": 1000, "costscore": 0, "got": {"4": 2}, "gotrank": 0, "receive": {}})");
    open();
    EXPECT_EQ(text("label_notice_empty"), lan("UI_fullServerNotice_none")) << "nobody has made a big find";
    tap("btn_one");
    confirm();
    EXPECT_TRUE(sees("sprite_mark"));
    EXPECT_FALSE(canTap("btn_ten")) << "no draw while the marker runs";
    // The prizes show once the marker has come to rest.
    until("GetSomething/btn_ok", 10);
    EXPECT_TRUE(find("btn_one").require<Button>().responds());
    // Read once the marker rests and the prizes show, so it is the index of this draw. The lookup
    // by at throws on an index outside the list instead of reading past it.
    const int won = TreasureHuntModel::instance().getawdidx;
    // World positions are compared because local ones depend on the parent of each object.
    const Vec3 mark = find("sprite_mark").worldPosition(), box = view().boxList.at(std::size_t(won))->worldPosition();
    EXPECT_FLOAT_EQ(mark.x, box.x) << "box " << won;
    EXPECT_FLOAT_EQ(mark.y, box.y) << "box " << won;
    takeTheAwards();
    EXPECT_EQ(TreasureHuntModel::instance().activityJD["score"].toInt(), 1010);

    tap("toggle_shop");
    untilIdle();
    // Rows count from 0 and goods from 1: the pack saved under "4" stands in render[3] and is
    // bought as idx 4.
    const std::string diamonds = "Panel_shop/render[3]";
    EXPECT_TRUE(find(diamonds).require<Button>().isInteractable());
    tap(diamonds);
    confirm();
    takeTheAwards();
    EXPECT_EQ(server().received("UserActivity.doActivityShopAward").at(0).at("idx"), "4");
    EXPECT_FALSE(find(diamonds).require<Button>().isInteractable()) << "the third of three";
    // Buying does not lower the score itself; the label shows the score less what was spent, 1010
    // - 150 = 860.
    EXPECT_EQ(text("Label_Score"), lan("UI_enableScore") + "860") << "what is left to spend";
}

TEST_F(TreasureHunt, AfterTheDrawingTheFirstPlaceClaimsItsAward) {
    logIn();
    server().patchSave("event30", R"({"score": 1000, "costscore": 0, "got": {}, "gotrank": 0, "receive": {}})");
    // The save is patched before the clock moves and the screen opens, so the 1000 points already
    // stand when the ranks are shown.
    server().advance(kRanksFrom - server().time() + 60);
    open();
    tap("toggle_list");
    untilIdle();
    EXPECT_EQ(text("Panel_list/Sprite_bottom/Label_myRank"), lan("UI_luckyTurn_myRank", 1));
    EXPECT_EQ(text("Panel_list/render[0]/Label_jifen"), "1000");

    tap("toggle_jifen");
    untilIdle();
    // The path gives no row number, so the buttons of the whole grid are counted: one band can be
    // claimed and no more.
    EXPECT_EQ(count("Panel_jifen/Grid/render/btn_get"), 1);
    tap("Panel_jifen/Grid/render[0]/btn_get");
    takeTheAwards();
    EXPECT_EQ(server().received("UserActivity.getActivityRankAward").at(0).at("type"), "1");
    EXPECT_TRUE(sees("Panel_jifen/Grid/render[0]/Label_got"));
}

// The board's runes that are not rolled yet tell only their name; a rank award's rune tells its kind, and a rune of
// the shop only its name, even one whose attributes are known.
TEST_F(TreasureHunt, ARankAwardsRuneTellsItsKindAndAShopRuneOnlyItsName) {
    logIn();
    open();
    // Changed before the tab is opened, so that its rows are filled with the rune included. It is
    // tapped below as place 2, behind the two awards at 0 and 1.
    view().jd["rankaward"][0]["awards"].Add(
        JsonParse::decode(R"({"type": 3, "id": 2, "count": 1, "level": 3, "attIds": ""})"));
    JsonData shopRune = view().jd["shop"][4];
    // Stops the test when this entry is not a rune, since the tooltip checks below would then
    // prove nothing.
    ASSERT_EQ(shopRune["type"].toInt(), 3);
    shopRune.set("attIds", "101");

    tap("toggle_jifen");
    untilIdle();
    tap("Panel_jifen/Grid/render[0]/AwardsPos/2");
    step();
    EXPECT_TRUE(sees("TooltipsRune"));
    EXPECT_FALSE(sees("Tooltips"));

    tap("toggle_shop");
    untilIdle();
    tap("Panel_shop/render[4]/ir");
    step();
    EXPECT_THAT(text("Tooltips"), testing::HasSubstr("\n ??? "));
    EXPECT_EQ(text("Panel_shop/render[4]/ir/Label"), "") << "a rune shows no count";
}

}  // namespace
}  // namespace velmora
