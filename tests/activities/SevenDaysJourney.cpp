/*
 * Plays the seven-day event through its screen: tasks are claimed, the day's offer is bought, a
 * box is opened, and the event runs out. The server's tables and saves are separate from what the
 * client has loaded, and many steps depend on that gap: a patched table reaches the client through
 * reloadGame and a new login, a patched save through a fresh fetch. Rows are looked up by their
 * title, while the town's badge and the screen's notices are checked before and after claims. The
 * chapter test at the end needs no screen and asks the controller directly.
 */
#include "activities/SevenDaysController.h"
#include "activities/SevendaysModel.h"
#include "campaign/DungeonModel.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonData.h"
#include "login/PreLoaderController.h"
#include "player/UserModel.h"
#include "support/InstallTable.h"
#include "support/Journey.h"
#include "support/ModelJourney.h"

namespace velmora {
namespace {

// Leaves the veteran logged in and idle in the town before a test begins. Tests that patch a table
// load the game and log in again on top of this.
class SevenDaysJourney : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        untilIdle();
    }

    void openEvent() {
        openTownEvents();
        tap("btn_sevenDay");
        until("SevenDaysActivity", 3);
        untilIdle();
        step(2);
    }

    // Expects the pop-up to be showing, so a claim that brought no reward fails here and not at
    // some later step. The view is hidden directly instead of through its button.
    void closeRewards() {
        untilIdle();
        EXPECT_TRUE(GetSomethingView::isShowing());
        GetSomethingView::HideView();
        step(2);
    }

    // Reads the balance held by the client, so a change here shows that the reply was applied and
    // not merely that the server booked it.
    static int diamonds() { return UserModel::instance().profile().rmb; }

    /// The row of the task with that title.
    std::string rowOf(std::string_view title) {
        // Looks at the first six rows and checks that a row is there before reading its title.
        // When none fits, the failure is recorded and an empty string comes back, so the test runs
        // on with a path such as "/btn_award". Callers ask again after a claim instead of keeping
        // the row, which stays right even if the list changes its order.
        for (int index = 0; index < 6; ++index) {
            const std::string row = fmt::format("render[{}]", index);
            if (sees(row) && text(row + "/Label_title") == title) return row;
        }
        ADD_FAILURE() << "No row reads " << title;
        return "";
    }
};

TEST_F(SevenDaysJourney, ATaskTheOfferAndABoxAreClaimedFromTheFirstDay) {
    // The event's own tasks count the campaign's wins; a task of the first tab does not.
    EXPECT_EQ(tables().taskDic.at(20001)->tab, 3);
    server().patchTable("config_task", R"({"20001": {"tab": 1}})");
    // The client still holds the table it loaded at the first login. Without the reload and the
    // second login the patched tab would not reach the screen.
    PreLoaderController::instance().reloadGame();
    logIn();
    untilIdle();
    openEvent();
    EXPECT_FALSE(canTap("toggle1")) << "the second day has not come";
    EXPECT_TRUE(sees("notice_toggle0"));
    EXPECT_EQ(text(rowOf("Win 3 campaign fights") + "/Label_progress"), "") << "they count on the second tab only";

    tap(rowOf("Log in on day 1") + "/btn_award");
    closeRewards();
    EXPECT_EQ(server().received("UserSevenDayActivity.finisiSevenDayActivityTask").at(0).at("taskId"), "20005");
    EXPECT_EQ(text(rowOf("Log in on day 1") + "/Label_btn"), "Claimed");
    EXPECT_FALSE(canTap(rowOf("Log in on day 1") + "/btn_award"));
    // One claim does not put the notice out, because the stage task is still waiting; it goes dark
    // after the second claim below.
    EXPECT_TRUE(sees("notice_task1")) << "the veteran has passed the stage of a task";
    tap(rowOf("Clear stage 25 of the campaign") + "/btn_award");
    closeRewards();
    EXPECT_FALSE(sees("notice_task1"));

    // Taken after the two task claims, so whatever they paid out does not enter the sum. The offer
    // then costs 50 diamonds.
    const int before = diamonds();
    tap("toggle_onSale");
    EXPECT_EQ(text("Label_formerPrice"), "100");
    EXPECT_EQ(text("Label_remainTime"), "1");
    tap("btn_buy");
    tap("MessageBox1/btn_ok");
    closeRewards();
    EXPECT_EQ(server().received("UserSevenDayActivity.buyOneItem").at(0).at("day"), "1");
    EXPECT_EQ(diamonds(), before - 50);
    EXPECT_EQ(text("Label_remainTime"), "0");

    // Three more tasks' points open the first box.
    server().patchSave("sevenDays", R"({"points": 20})");
    // The save was changed on the server alone, so the record has to be fetched again before the
    // client can know of the 20 points.
    SevendaysModel::instance().GetUserSevenDayActivity();
    untilIdle();
    tap("toggle_task1");
    step(2);
    // The effect marks a box that can be opened but has not been: it shows at 20 points and is
    // gone once the award is taken.
    EXPECT_TRUE(sees("eff0"));
    tap("box0");
    tap("PopUp_BoxAwards/btn_ok");
    closeRewards();
    EXPECT_EQ(server().received("UserSevenDayActivity.getProgressAward").at(0).at("progress"), "20");
    EXPECT_FALSE(sees("eff0"));
    tap("box0");
    EXPECT_EQ(text("PopUp_BoxAwards/label_message"), "You have opened this box.");
    tap("PopUp_BoxAwards/btn_close");

    tap("btn_return");
    until("MainPage", 2);
}

TEST_F(SevenDaysJourney, ATaskWhosePromiseDoesNotReadIsClaimedAllTheSame) {
    // The pop-up's awards threw after the task's were applied, and the task never showed as claimed.
    const auto awardsOfTheTask = [](const std::string& awards) {
        return JsonData::object({{"20005", JsonData::object({{"awards", awards}})}}).ToJson();
    };
    // Copied before the spoilt row is loaded, because after the reload the client's table no
    // longer holds the good text.
    const std::string promised = tables().taskDic.at(20005)->awards;
    // "[{" breaks off in the middle of the list, so it cannot be read as JSON. It has to stay on
    // the server until the client has loaded it, and be replaced before the claim so that the
    // server can still pay the award.
    server().patchTable("config_task", awardsOfTheTask("[{"));
    PreLoaderController::instance().reloadGame();
    logIn();
    untilIdle();
    // Only the client's copy is spoilt.
    server().patchTable("config_task", awardsOfTheTask(promised));
    openEvent();
    tap(rowOf("Log in on day 1") + "/btn_award");
    untilIdle();
    expectLogged("");
    EXPECT_EQ(posted("UserSevenDayActivity.finisiSevenDayActivityTask"), 1u);
    EXPECT_EQ(text(rowOf("Log in on day 1") + "/Label_btn"), "Claimed");
    // With no readable promise there is nothing to show, so closeRewards, which expects a pop-up,
    // has no place in this test.
    EXPECT_FALSE(GetSomethingView::isShowing());
}

// The event's record and its start are read before either is kept: a start past any integer leaves both as they were,
// and the player, told so, stays in the town. Before, the new record was kept beside the old start.
TEST_F(SevenDaysJourney, AStartPastAnyIntegerLeavesTheEventAsItWas) {
    // The reference follows the live model, while record and start below are taken before the bad
    // reply, so the comparisons at the end set the present state against the earlier one.
    const SevendaysModel& model = SevendaysModel::instance();
    ASSERT_TRUE(model.sdv);
    const auto record = model.sdv;
    const int start = model.startTime;
    // The record in this reply can be read; the fault lies in the start alone, which is 2^53 and
    // far above 2147483647, the largest 32-bit int. Code that stored the record before reading the
    // start would therefore be caught. The doubled braces are how fmt writes a plain brace.
    server().replace("UserSevenDayActivity.getUserSevenDayActivity",
                     fmt::format(R"({{"code": 11, "currentTime": {}, "data": {{"userSevenDayActivity": {{"uid": 1,
                                 "data": {{}}}}, "startTime": 9007199254740992}}}})",
                                 server().time()));
    openTownEvents();
    tap("btn_sevenDay");
    closeNotTaken();
    expectLogged("The reply to UserSevenDayActivity.getUserSevenDayActivity could not be taken");
    EXPECT_EQ(model.sdv, record);
    EXPECT_EQ(model.startTime, start);
    EXPECT_FALSE(sees("SevenDaysActivity"));
    EXPECT_TRUE(canTap("btn_sevenDay"));
}

TEST_F(SevenDaysJourney, TheEventsEndClosesTheScreenAndBringsTheTownBack) {
    openEvent();
    // Seven whole days pass, so an event that has already begun is over however much of it was
    // left.
    skip(7 * 24 * 3600);
    step(2);
    EXPECT_FALSE(sees("SevenDaysActivity"));
    until("MainPage", 2);
}

TEST_F(SevenDaysJourney, AStartLongBeforeNowEndsTheEventRatherThanLeavingYearsToGo) {
    openEvent();
    // A reference, so the field itself changes under the open screen. With a clock at 1704067200
    // the time since this start is 3407752801 seconds, more than a 32-bit int holds. Wrapped round
    // it would be -887214495, which reads as a start still far in the future.
    int& start = SevendaysModel::instance().startTime;
    const int before = std::exchange(start, -1'703'685'601);
    step(2);
    EXPECT_FALSE(sees("SevenDaysActivity"));
    // The model is a single shared instance, so the old start is put back for whatever runs next.
    start = before;
}

TEST_F(SevenDaysJourney, ARefusedPurchaseLeavesTheOfferAsItWas) {
    openEvent();
    tap("toggle_onSale");
    // Has to be set before the purchase is confirmed. The question and the refusal then appear
    // under the same name, MessageBox1, which is why the test runs until idle between the first
    // tap on its button and reading the message.
    server().refuse("UserSevenDayActivity.buyOneItem", 13, "Sold out.");
    tap("btn_buy");
    tap("MessageBox1/btn_ok");
    untilIdle();
    EXPECT_EQ(text("MessageBox1/label_message"), "Sold out.");
    tap("MessageBox1/btn_ok");
    EXPECT_EQ(text("Label_remainTime"), "1");
    EXPECT_TRUE(canTap("btn_buy"));
}

// A stage task leads to the chapter that lists the stage, no further than the player has come.
TEST_F(SevenDaysJourney, AStageTaskOpensItsChapter) {
    // The veteran has passed stage 1035; a stage far ahead is still to be cleared.
    server().patchTable("config_task", R"({"20006": {"needCount": "9999"}})");
    // Status 0 makes the task open again, and the patched count of 9999 keeps it from being
    // finished already. An open task offers btn_goto, a finished one btn_award.
    server().patchSave("sevenDays", R"({"tasks": {"20006": {"status": 0, "progress": 0, "finishTime": 0}}})");
    PreLoaderController::instance().reloadGame();
    logIn();
    untilIdle();
    openEvent();
    tap(rowOf("Clear stage 25 of the campaign") + "/btn_goto");
    until("DungeonMain2", 3);
    EXPECT_FALSE(sees("SevenDaysActivity"));
    // The map is checked for the player's own stage and not for 9999, because the link goes no
    // further than the player has come.
    const int stage = DungeonModel::instance().userDungeonVO->dungeon;
    EXPECT_TRUE(sees(fmt::format("baidian/{}", stage))) << "the map of the stage's chapter";
}

// The town's badge lights while a task of the event waits, and goes out once the last is claimed.
TEST_F(SevenDaysJourney, TheTownsBadgeFollowsTheEventsOwnTasks) {
    EXPECT_TRUE(sees("btn_events/notice_icon")) << "the events' button lights while one of theirs is lit";
    openTownEvents();
    EXPECT_TRUE(sees("btn_sevenDay/notice_icon")) << "the first day's login and the stage the veteran has passed";
    openEvent();
    // This task is unfinished and lights nothing, so claiming the two others is enough to put the
    // notice out.
    EXPECT_EQ(text(rowOf("Win 3 campaign fights") + "/Label_btn"), "Go");
    for (const char* done : {"Log in on day 1", "Clear stage 25 of the campaign"}) {
        tap(rowOf(done) + "/btn_award");
        closeRewards();
    }
    EXPECT_FALSE(sees("notice_task1"));
    tap("btn_return");
    until("MainPage", 2);
    untilIdle();
    step(40);
    openTownEvents();
    EXPECT_FALSE(sees("btn_sevenDay/notice_icon"));
}

using SevenDaysChapters = ModelJourney;

// Stage 101 is not stage 1010, whatever the texts hold.
TEST_F(SevenDaysChapters, AStageIsFoundByItsWholeId) {
    // The ids overlap as text: 9101 is also the beginning of 91010 and 91011 in chapter 1. A plain
    // text search would stop there and answer 1, where the whole id belongs to chapter 2.
    installTable("config_chapter", R"([{"id": 1, "dungeon": "91010,91011", "dungeonHard": "9101"},
                                       {"id": 2, "dungeon": "9101,9102", "dungeonHard": "92010"}])");
    EXPECT_EQ(SevenDaysController::chapterOf(9101, false), 2);
    EXPECT_EQ(SevenDaysController::chapterOf(91011, false), 1);
    // The flag switches to the dungeonHard list, where the same id 9101 belongs to chapter 1.
    EXPECT_EQ(SevenDaysController::chapterOf(9101, true), 1);
    // 910 begins several ids but is none of them, so there is no chapter and the result is empty
    // instead of a default.
    EXPECT_EQ(SevenDaysController::chapterOf(910, false), std::nullopt);
    EXPECT_EQ(SevenDaysController::chapterOf(0, false), std::nullopt);
}

}  // namespace
}  // namespace velmora
