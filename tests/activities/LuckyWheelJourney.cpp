/*
 * Tests the wheel event at three depths: the angle function alone, the model against canned
 * replies, and the whole screen through taps on a test server. The model test sets a reply, sends
 * the request, runs until idle and then reads the shared model, so what one reply leaves behind is
 * the starting point of the next. The screen tests log in, open the event from the town and pass a
 * confirmation box before a draw goes out, and the awards pop-up has to be closed before they go
 * on. The rank test draws first and then moves the server's clock, since no draw goes out once the
 * drawing has ended.
 */
#include "activities/LuckyWheelModel.h"
#include "activities/wheel/LuckyWheelController.h"
#include "activities/wheel/LuckyWheelView.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/text/Lan.h"
#include "platform/engine/SceneObject.h"
#include "support/Journey.h"
#include "support/ModelJourney.h"

namespace velmora {
namespace {

/// When the drawing of the sample events ends and their rank awards come out.
constexpr int kRanksFrom = 1704067200 + 7 * 7 * 24 * 3600;

// A target angle is reached by turning towards the negative side: 10 becomes 10 - 360 = -350, and
// 359.5 becomes -0.5. Zero is the exception and stays 0 instead of becoming -360.
TEST(LuckyWheelAngles, TheWheelAlwaysEasesClockwiseOverMoreThanATurn) {
    EXPECT_FLOAT_EQ(LuckyWheelView::clockwiseAngle(0), 0);
    EXPECT_FLOAT_EQ(LuckyWheelView::clockwiseAngle(10), -350);
    EXPECT_FLOAT_EQ(LuckyWheelView::clockwiseAngle(359.5f), -0.5f);
}

using LuckyWheelModelTest = ModelJourney;

// The count in calls runs through the whole test: two fetches, two draws and one draw with damaged
// event data make 5. The score of 40 stored by the first fetch is what the later steps are
// measured against.
TEST_F(LuckyWheelModelTest, ARepliesLackingWhatItKeepsChangeNothingAndStillCallBack) {
    LuckyWheelModel& wheel = LuckyWheelModel::instance();
    // The event data is a JSON text inside the JSON reply, which is why its quotes are escaped.
    // The model keeps the object found under the key 28, so the score is read from activityJD
    // without that key.
    answer("UserActivity.getUserActivity", R"({"activityData": "{\"28\": {\"score\": 40}}"})");
    wheel.getUserActivity(counted);
    untilIdle();
    answer("UserActivity.getUserActivity", "{}");
    wheel.getUserActivity(counted);
    untilIdle();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(wheel.activityJD["score"].toInt(), 40) << "no activity data keeps the entry";

    answer("UserActivity.doActivityLotteryDraw", R"({"del": [{"type": 0, "id": 4, "count": 5}], "getawdidx": 3})");
    wheel.doLuckTurnLottery(1, LuckyWheelModel::kActivityId, counted);
    untilIdle();
    EXPECT_EQ(wheel.index, 3);
    // This reply names a slot but has no del list. If jd1 were left alone it would still hold the
    // prize of the draw before, and the screen would show it a second time.
    answer("UserActivity.doActivityLotteryDraw", R"({"getawdidx": 4})");
    wheel.doLuckTurnLottery(1, LuckyWheelModel::kActivityId, counted);
    untilIdle();
    EXPECT_TRUE(wheel.jd1.isAbsent()) << "a draw that shows nothing does not show the last one's prizes again";
    EXPECT_EQ(calls, 4);

    // Event data that does not read threw once the awards were applied, and the wheel never spun.
    answer(
        "UserActivity.doActivityLotteryDraw",
        R"({"del": [{"type": 0, "id": 4, "count": 5}, null, 7], "getawdidx": 5, "userActivity": {"activityData": "{"}})");
    wheel.doLuckTurnLottery(1, LuckyWheelModel::kActivityId, counted);
    untilIdle();
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(wheel.index, 5);
    EXPECT_EQ(wheel.activityJD["score"].toInt(), 40);
    // The del list has three entries, but null and 7 are not awards and are passed over, which
    // leaves one.
    EXPECT_EQ(LuckyWheelModel::obtainedAwards(wheel.jd1, wheel.awardsJD).size(), 1u);
}

class LuckyWheel : public VeteranJourney {
protected:
    void open() {
        openTownEvents();
        tap("btn_zhuanpan");
        until("Wheel_root");
        untilIdle();
    }
    // Follows the controller's view pointer without a check, so the wheel has to be open before
    // this is called.
    LuckyWheelView& view() { return *LuckyWheelController::instance()._view; }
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

TEST_F(LuckyWheel, ASpinRestsOnThePrizeWonAndThePointsReachTheirAwards) {
    logIn();
    open();
    EXPECT_EQ(text("Panel_Wheel/label_got_empty"), lan("UI_luckyTurn_gotNone"));
    tap("Panel_Wheel/btn_one");
    confirm();
    // The server records the parameters as text, hence "1" and not the number 1.
    EXPECT_EQ(server().received("UserActivity.doActivityLotteryDraw").at(0).at("type"), "1");
    EXPECT_NE(view().CurState(), LuckyWheelView::State::None);
    EXPECT_FALSE(canTap("Panel_Wheel/btn_ten")) << "no second draw while the wheel turns";
    until([&] { return view().CurState() == LuckyWheelView::State::None; }, 10);

    // Two turns and then the slot's stop angle, give or take its jitter.
    const int slot = LuckyWheelModel::instance().index;
    // Clockwise is negative, so the sign is turned before the two full turns are taken off. With a
    // stop angle of 45, a final z of -770 gives 770 - 720 = 50, inside the accepted 34 to 55. The
    // sum relies on z holding the whole distance turned; an angle wrapped to one turn would fail
    // it.
    const float turned = -find("Wheel_root").localRotation().z - 720;
    const float stop = LuckyWheelView::awardsArray.at(std::size_t(slot));
    EXPECT_GE(turned, stop - 11) << "slot " << slot;
    EXPECT_LE(turned, stop + 10) << "slot " << slot;
    takeTheAwards();
    EXPECT_FALSE(sees("Panel_Wheel/label_got_empty")) << "the prize is among what was won";

    tap("Panel_Wheel/btn_ten");
    confirm();
    takeTheAwards();
    EXPECT_EQ(view().CurState(), LuckyWheelView::State::None) << "ten spins do not turn the wheel";
    // The points now lie between the two awards tried below: 110 reaches the one for 50 and falls
    // short of the one for 200.
    EXPECT_EQ(LuckyWheelModel::instance().activityJD["score"].toInt(), 110);

    tap("toggle_jifen");
    untilIdle();
    tap("Panel_common/render[0]/btn_get");
    takeTheAwards();
    EXPECT_EQ(server().received("UserActivity.getActivityScoreAward").at(0).at("score"), "50");
    EXPECT_TRUE(sees("Panel_common/render[0]/Label_got"));
    EXPECT_FALSE(canTap("Panel_common/render[1]/btn_get")) << "200 points are not reached yet";
}

TEST_F(LuckyWheel, OnceTheDrawingIsOverThePlaceClaimsItsBand) {
    logIn();
    open();
    tap("Panel_Wheel/btn_ten");
    confirm();
    takeTheAwards();
    tap("btn_return");
    untilIdle();

    // advance takes a span, not a moment, so the server's present time is subtracted from the
    // target. The extra 60 seconds put the clock past the boundary itself.
    server().advance(kRanksFrom - server().time() + 60);
    open();
    tap("Panel_Wheel/btn_one");
    step(2);
    EXPECT_FALSE(sees("MessageBox1")) << "the spin buttons only say that the drawing is over";
    // This one request is the ten spins sent before the clock moved.
    EXPECT_EQ(posted("UserActivity.doActivityLotteryDraw"), 1u);

    tap("toggle_list");
    untilIdle();
    EXPECT_EQ(text("Panel_list/Sprite_bottom/Label_myRank"), lan("UI_luckyTurn_myRank", 5));
    tap("toggle_rank");
    untilIdle();
    // The bands are 1, 2-3, 4-10, 11-100 and the rest: the fifth place claims the third.
    EXPECT_EQ(count("Panel_common/Grid/render/btn_get"), 1);
    EXPECT_EQ(text("Panel_common/Grid/render[2]/Label_num"), "4-10");
    EXPECT_EQ(text("Panel_common/Grid/render[4]/Label_num"), lan("UI_rankTen"));
    tap("Panel_common/Grid/render[2]/btn_get");
    takeTheAwards();
    // Rows are counted from 0 and bands from 1, so render[2] is sent as type 3.
    EXPECT_EQ(server().received("UserActivity.getActivityRankAward").at(0).at("type"), "3");
    EXPECT_TRUE(sees("Panel_common/Grid/render[2]/Label_got"));
}

}  // namespace
}  // namespace velmora
