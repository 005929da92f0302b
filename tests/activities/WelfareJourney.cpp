/*
 * Goes through the tabs of the welfare event, where a row is claimed, bought, lapsed or leads to
 * the recharge screen, depending on its task. These actions share one request, so the tests tell
 * them apart by the parameters sent and by the label the row shows afterwards. Rows are found by a
 * label's text and not by their place. Two tests change the data behind an open view and have it
 * drawn again, to reach rows that the sample data does not offer.
 */
#include <gmock/gmock.h>

#include "activities/ExcitingActivityModel.h"
#include "activities/ExcitingActivityRender.h"
#include "activities/ExcitingActivityView.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/json/JsonParse.h"
#include "player/UserModel.h"
#include "support/Journey.h"

namespace velmora {
namespace {

class WelfareJourney : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        untilIdle();
    }

    void open() {
        openTownEvents();
        tap("btn_moban");
        until("ExcitingActivity", 3);
        untilIdle();
        step(2);
    }

    // Takes the toggle's object name, which need not match the title of the tab. The steps
    // afterwards let the rows change before they are read.
    void tab(std::string_view name) {
        tap(fmt::format("ToggleRoot/{}", name));
        step(2);
    }

    // Fails when no pop-up is showing, so it also checks that the claim was paid.
    void closeRewards() {
        untilIdle();
        EXPECT_TRUE(GetSomethingView::isShowing());
        GetSomethingView::HideView();
        step(2);
    }

    /// The row whose label at `path` reads `value`.
    std::string rowWhere(std::string_view path, std::string_view value) {
        // Rows differ in the labels they have, so one without a label at this path is passed over
        // before its text is read. When none fits, the failure is recorded and the result is
        // empty.
        for (int index = 0; index < 6; ++index) {
            const std::string row = fmt::format("render[{}]", index);
            if (sees(row + "/" + std::string(path)) && text(row + "/" + std::string(path)) == value) return row;
        }
        ADD_FAILURE() << "No row shows " << value;
        return "";
    }

    // Returns one field of a sent claim, the latest one when the index is negative. In this
    // fixture the name hides the posted that counts requests in other tests. If nothing was sent,
    // size() - 1 wraps to a huge index and at throws, so the test stops there.
    std::string posted(std::string_view field, int index = -1) {
        const auto all = server().received("UserActivity.getCompositeWelfareAward");
        return all.at(index < 0 ? all.size() - 1 : std::size_t(index)).at(std::string(field));
    }
};

TEST_F(WelfareJourney, EachTabClaimsOrBuys) {
    open();
    EXPECT_EQ(text("Label_title"), "Logins");
    const std::string firstDay = rowWhere("Label_progress", "1/1");
    EXPECT_FALSE(sees(rowWhere("Label_progress", "1/3") + "/btn_get")) << "three days are still to come";
    tap(firstDay + "/btn_get");
    closeRewards();
    // The three checks together identify the task that was claimed: its type, its event and the
    // one login it needs.
    EXPECT_EQ(posted("type"), "101");
    EXPECT_EQ(posted("actid"), "29");
    EXPECT_EQ(posted("need"), "1");
    EXPECT_EQ(text(firstDay + "/Label_got"), "Claimed");
    EXPECT_FALSE(sees(firstDay + "/btn_get"));

    // Taken after the login claim, so that its reward does not blur the price of 60.
    const int diamonds = UserModel::instance().profile().rmb;
    tab("toggle_zhuanpan");
    const std::string bundle = rowWhere("Sprite_price/Label", "60");
    tap(bundle + "/btn_get");
    EXPECT_EQ(text("MessageBox1/label_message"), "Buy this bundle for 60 diamonds?");
    tap("MessageBox1/btn_ok");
    closeRewards();
    EXPECT_EQ(posted("actidx"), "3");
    EXPECT_EQ(UserModel::instance().profile().rmb, diamonds - 60);
    EXPECT_EQ(text(bundle + "/Label_got"), "Bought");
    EXPECT_TRUE(canTap(rowWhere("Sprite_price/Label", "150") + "/btn_get"));

    tab("toggle_login");
    EXPECT_EQ(text("render[0]/Label_got"), "Lapsed");

    // Back on the first tab, the claimed row stays claimed.
    tab("toggle_task");
    // Found again by its progress, since the rows were filled anew when the tab changed.
    EXPECT_EQ(text(rowWhere("Label_progress", "1/1") + "/Label_got"), "Claimed");
    tap("btn_return");
    until("MainPage", 2);
}

TEST_F(WelfareJourney, TheTopUpRowSendsToTheRechargeScreenUntilATopUpEarnsIt) {
    open();
    tab("toggle_selloff");
    EXPECT_EQ(text("render[0]/btn_get"), "Top up");
    EXPECT_EQ(text("render[0]/Label_progress"), "Left today : 3");
    tap("render[0]/btn_get");
    until("Lottery", 3);
    EXPECT_FALSE(sees("ExcitingActivity"));
    tap("Lottery/btn_return");
    until("MainPage", 3);

    // The top-up is written into the save while the event's screen is closed, and opening it again
    // brings the new state.
    server().patchSave("vip", R"({"recharge_num": 250})");
    open();
    tab("toggle_selloff");
    tap("render[0]/btn_get");
    closeRewards();
    EXPECT_EQ(posted("type"), "201");
    EXPECT_EQ(text("render[0]/Label_progress"), "Left today : 2");
    // The day allows three claims and the top-up has earned two. After one, 3 - 1 = 2 are left for
    // today and one of them can be taken at once, so the button stays on Claim instead of going
    // back to Top up.
    EXPECT_EQ(text("render[0]/btn_get"), "Claim") << "one more of the two earned";
}

// A bundle row has the sale's look whatever its rule; only a purchase row is bought.
TEST_F(WelfareJourney, EveryBundleRowShowsItsSale) {
    open();
    tab("toggle_zhuanpan");
    ExcitingActivityView& view = find("ExcitingActivity").require<ExcitingActivityView>();
    JsonData bundle = view.jd["list"][1]["task"][0];
    // The purchase test sends actidx 3 for this bundle. Any other rule, such as 1 here, makes the
    // row wait for progress although it keeps its price.
    bundle.set("actidx", 1);
    // The row is drawn from the data, so it would keep its earlier look without this call.
    view.UpdateList(2);
    step(2);
    const std::string row = rowWhere("Sprite_price/Label", "60");
    EXPECT_TRUE(sees(row + "/Sprite_sellOff"));
    EXPECT_FALSE(sees(row + "/AwardsPos"));
    EXPECT_FALSE(sees(row + "/btn_get")) << "a bundle that is not for sale waits for its progress";
}

// A rune of a row is not rolled yet: its icon tells its name, and no attributes.
TEST_F(WelfareJourney, ARowsRuneTellsItsName) {
    open();
    ExcitingActivityRender& row = find(rowWhere("Label_progress", "1/1")).require<ExcitingActivityRender>();
    JsonData awards = row.jd["awards"];
    awards.Add(JsonParse::decode(R"({"type": 3, "id": 2, "count": 1, "level": 3, "attIds": ""})"));
    // Draws the row's awards again, now with the rune that was just added to its data.
    row.ShowAward();
    // Add puts the rune at the end, so its slot is the count less one: with three awards, slot2.
    tap(fmt::format("{}/AwardsPos/slot{}/item", rowWhere("Label_progress", "1/1"), awards.Count() - 1));
    EXPECT_THAT(text("Tooltips"), testing::HasSubstr("\n ??? "));
}

TEST_F(WelfareJourney, ARefusedClaimChangesNothing) {
    open();
    server().refuse("UserActivity.getCompositeWelfareAward", 13, "Not now.");
    const std::string firstDay = rowWhere("Label_progress", "1/1");
    tap(firstDay + "/btn_get");
    untilIdle();
    // The message has to be closed first, so that the button is tested with nothing in front of
    // it.
    tap("MessageBox1/btn_ok");
    EXPECT_TRUE(canTap(firstDay + "/btn_get"));
    EXPECT_FALSE(sees(firstDay + "/Label_got"));
}

}  // namespace
}  // namespace velmora
