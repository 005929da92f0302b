/*
 * Plays the card board from the town through its draws, shop and area awards, and compares the
 * screen, the model and the requests the server received. The board's record is fetched on entry,
 * so a test that needs a particular board patches the save and enters again. A draw keeps the
 * buttons locked for some seconds after its reply, and tests wait that out before they tap on. The
 * last test leaves the screen aside and feeds records straight to the model.
 */
#include "activities/FranceActivityModel.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/json/JsonMapper.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "support/Journey.h"
#include "support/ModelJourney.h"

namespace velmora {
namespace {

class CardFlipJourney : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        untilIdle();
    }

    // Ends with the board fetched and drawn, so that a test may tap at once.
    void open() {
        openTownEvents();
        tap("btn_card");
        until("FranceActivity", 3);
        untilIdle();
        step(2);
    }

    /// Leaves, changes the saved board, and comes back to it.
    void reopenWith(std::string_view patch) {
        // The save is patched only when the town is back, so the next entry is the one that reads
        // it.
        tap("btn_return");
        until("MainPage", 2);
        server().patchSave("cardFlip", patch);
        open();
    }

    // Looks at the latest request, which stays right after several draws. The action must have
    // been received at least once, since back() needs an element.
    std::string lastPosted(std::string_view action, std::string_view field) {
        return server().received(action).back().at(std::string(field));
    }

    static FranceActivityModel& flip() { return FranceActivityModel::instance(); }
};

TEST_F(CardFlipJourney, ADrawTurnsItsCardAndTheButtonsComeBack) {
    open();
    EXPECT_EQ(text("btn_return"), "Back") << "the way back says what it is, as on the other screens";
    tap("Btn_Get");
    untilIdle();
    // The reply names the card before its turn on the screen has ended.
    const int turned = flip().jdGetCard["cardid"].toInt();
    EXPECT_FALSE(canTap("Btn_Get")) << "while the card turns";
    // The lock outlasts the reply: two seconds in, the button is still dead, and by 3.5 seconds it
    // is back. A second draw can therefore not begin while a card turns.
    wait(2);
    EXPECT_FALSE(canTap("Btn_Get"));
    wait(1.5);
    EXPECT_TRUE(canTap("Btn_Get"));
    EXPECT_TRUE(flip().isTurned(turned));
    const SceneObject& card = find(fmt::format("CardRoot/card{}", turned));
    // The turn must end at zero rotation, or the card would stay askew on the board.
    EXPECT_EQ(card.localRotation(), Vec3{});
    EXPECT_EQ(text("btn_coin/Label"), flip().jd1["score"].toText());
    EXPECT_EQ(server().received("UserActivity.extractOneCard").size(), 1u);
}

// A score whose line shows no card of the board still ends in the redraw that brings the buttons back.
TEST_F(CardFlipJourney, AScoreWithoutALineToShowGivesTheButtonsBack) {
    open();
    for (const char* line : {"[]", "[99]"}) {
        JsonData activities = JsonData::object();
        // The model's own record is sent back under its key, 33, so the reply changes nothing on
        // the board but the score line being tried. It is serialised twice, because activityData
        // is text: first the object into text, then that text into a quoted and escaped JSON
        // string.
        activities.set("33", flip().jd1);
        const std::string reply =
            fmt::format(R"({{"code": 11, "message": "", "data": {{"carddata": {{"cardid": 2, "addscore": 5,
            "newline": {}}}, "userActivity": {{"activityData": {}}}}}}})",
                        line, JsonData(activities.ToJson()).ToJson());
        server().replace("UserActivity.extractOneCard", reply);
        tap("Btn_Get");
        untilIdle();
        EXPECT_FALSE(canTap("Btn_Get")) << line;
        wait(3.5);
        EXPECT_TRUE(canTap("Btn_Get")) << line;
    }
}

TEST_F(CardFlipJourney, TheSpecialDrawsPickTheirCard) {
    open();
    // This record leaves a special pick owing, so the plain draw is turned down until Btn_Special3
    // has been used.
    reopenWith(R"({"chargenum": 3, "cards": [], "goldcards": [0, 1, 2]})");
    tap("Btn_Get");
    expectFloated("Use your special pick first.");
    // The button only arms the draw; the tap on a card sends it, with that card's id and a type
    // that tells the draws apart, 1 here and 2 for the unlock draw below.
    tap("Btn_Special3");
    tap("CardRoot/card5");
    untilIdle();
    EXPECT_EQ(lastPosted("UserActivity.useSpecialEffects", "cardid"), "5");
    EXPECT_EQ(lastPosted("UserActivity.useSpecialEffects", "type"), "1");
    // The card has to finish turning before the next button takes a tap.
    wait(4);

    // Without an unlock, the unlock draw offers one for diamonds first.
    tap("Btn_Special1");
    tap("MessageBox1/btn_ok");
    untilIdle();
    EXPECT_EQ(server().received("UserActivity.buyCardActUnlockNum").size(), 1u);
    tap("CardRoot/card9");
    untilIdle();
    EXPECT_EQ(lastPosted("UserActivity.useSpecialEffects", "cardid"), "9");
    EXPECT_EQ(lastPosted("UserActivity.useSpecialEffects", "type"), "2");
    wait(4);
    EXPECT_TRUE(flip().isTurned(5) && flip().isTurned(9));

    // Once nothing is armed, a card takes no touch.
    EXPECT_FALSE(canTap("CardRoot/card10"));
    EXPECT_EQ(server().received("UserActivity.useSpecialEffects").size(), 2u);
}

// Leaving the board while a special draw is armed ends it: back on the board, its cards wait for the button again.
TEST_F(CardFlipJourney, ARedrawOfTheBoardEndsAnArmedDraw) {
    open();
    reopenWith(R"({"chargenum": 3, "cards": [], "goldcards": [0, 1, 2]})");
    tap("Btn_Special3");
    EXPECT_TRUE(canTap("CardRoot/card5"));
    // The visit to the shop makes the board draw itself again on the way back, without leaving the
    // activity.
    tap("toggle_shop");
    step(2);
    tap("toggle_main");
    step(2);
    EXPECT_FALSE(canTap("CardRoot/card5"));
    tap("Btn_Special3");
    tap("CardRoot/card5");
    untilIdle();
    // Arming sends nothing by itself, so of the two presses of Btn_Special3 just the one that was
    // followed by a card is counted.
    EXPECT_EQ(server().received("UserActivity.useSpecialEffects").size(), 1u);
}

TEST_F(CardFlipJourney, TheShopAndTheAreaAwards) {
    open();
    // The single 1 in allarea reads below as one finished row: 1/1 for the first tier, which can
    // be claimed, and 1/3 for the second, which cannot.
    reopenWith(R"({"score": 200, "allarea": [1, 0, 0, 0]})");
    tap("toggle_shop");
    step(2);
    EXPECT_THAT(text("Panel_shop/Label"), testing::StartsWith("New wares in"));
    tap("ItemRoot/Item0");
    tap("MessageBox1/btn_ok");
    untilIdle();
    EXPECT_EQ(lastPosted("UserActivity.cardActBuyItem", "index"), "0");
    EXPECT_TRUE(GetSomethingView::isShowing());
    // The awards view is put away by hand so that the shop beneath it can be looked at and tapped.
    GetSomethingView::HideView();
    step(2);
    EXPECT_TRUE(sees("ItemRoot/Item0/sellout"));
    EXPECT_FALSE(canTap("ItemRoot/Item0"));
    EXPECT_GT(flip().nextRefreshTime, 0) << "a purchase's record names the refresh differently";

    tap("btn_refresh");
    tap("MessageBox1/btn_ok");
    untilIdle();
    EXPECT_EQ(server().received("UserActivity.refreshCardActShop").size(), 1u);
    // The refresh replaces the wares, so the mark that the purchase left on the first of them must
    // go as well.
    EXPECT_FALSE(sees("ItemRoot/Item0/sellout"));

    tap("toggle_area");
    step(2);
    // Takes the Label directly under the tier, because the tier's button has a Label of its own.
    const auto progressOf = [this](int tier) {
        return find(fmt::format("AwardsRoot/tier{}", tier)).child("Label")->require<Label>().text();
    };
    EXPECT_EQ(progressOf(0), "Rows finished: 1/1");
    EXPECT_EQ(progressOf(1), "Rows finished: 1/3");
    tap("AwardsRoot/tier0/btn_get");
    untilIdle();
    EXPECT_EQ(lastPosted("UserActivity.getUserCardAreaAward", "idx"), "0");
    GetSomethingView::HideView();
    step(2);
    EXPECT_EQ(text("AwardsRoot/tier0/btn_get/Label"), "Claimed");
    EXPECT_FALSE(canTap("AwardsRoot/tier1/btn_get"));

    tap("btn_return");
    until("MainPage", 2);
}

TEST_F(CardFlipJourney, ARefusedOpeningLeavesTheTown) {
    // The refusal meets the fetch that opens the board, when btn_card has already been tapped. The
    // town must come back with that button working, not locked by the opening that failed.
    server().refuse("UserActivity.getUserActivity", 13, "Not now.");
    openTownEvents();
    tap("btn_card");
    untilIdle();
    tap("MessageBox1/btn_ok");
    until("MainPage", 3);
    untilIdle();
    openTownEvents();
    EXPECT_TRUE(canTap("btn_card"));
}

using CardFlipRecord = ModelJourney;

// An empty list of gold cards is no list at all, and a purchase whose shop names only the usual refresh time takes it.
TEST_F(CardFlipRecord, ListsAndTheRefreshTimeReadWhatIsThere) {
    // Wraps a record the way the server does: under key 33, with the whole of activityData turned
    // into text.
    const auto reply = [](std::string_view record) {
        return JsonData::object({{"activityData", JsonData::object({{"33", JsonMapper::ToObject(record)}}).ToJson()}});
    };
    answer("UserActivity.getUserActivity",
           reply(R"({"goldcards": "", "cards": "0", "chargenum": 2, "shop": {"items": [], "nextfreshtime": 500}})")
               .ToJson());
    FranceActivityModel::instance().getUserActivity();
    untilIdle();
    EXPECT_TRUE(FranceActivityModel::instance().goldcards.empty());
    // cards came as the text "0", which is a list holding card 0 and not an empty one.
    EXPECT_EQ(FranceActivityModel::instance().cards, std::vector{0});
    EXPECT_EQ(FranceActivityModel::instance().nextRefreshTime, 500);

    // A purchase's record sits one level deeper, under userActivity, and carries the shop without
    // the board's fields. The refresh time moves from 500 to 900, and the chargenum of 2 has to
    // survive.
    answer("UserActivity.cardActBuyItem",
           JsonData::object({{"userActivity", reply(R"({"shop": {"items": [], "nextfreshtime": 900}})")}}).ToJson());
    FranceActivityModel::instance().cardActBuyItem(0);
    untilIdle();
    EXPECT_EQ(FranceActivityModel::instance().nextRefreshTime, 900);
    EXPECT_EQ(FranceActivityModel::instance().chargenum, 2) << "a purchase leaves the board";
}

}  // namespace
}  // namespace velmora
