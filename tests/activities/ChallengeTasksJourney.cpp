/*
 * Follows the challenge panel through its five types, the dialog of a single task, a claim and a
 * refused claim. The panel is opened through its controller, so the setup fetches the tasks first,
 * and the panel and TaskModel are then compared after a claim.
 */
#include "activities/TaskModel.h"
#include "activities/challenges/ChallengeTaskController.h"
#include "common/rewards/GetSomethingView.h"
#include "platform/widgets/controls/ScrollView.h"
#include "support/Journey.h"

namespace velmora {
namespace {

// The task screen opens the panel; here it is opened as that screen does.
class ChallengeTasksJourney : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        untilIdle();
        TaskModel::Instance().GetUserChallengeTasks();
        untilIdle();
    }

    // May be called while the panel is already open, as the loop over the types does; it then
    // moves to the type asked for.
    void openPanel(int type) {
        ChallengeTaskController::instance().ShowPanelChallengeTask(type);
        until("PanelChallengeTask", 2);
        step(2);
    }
};

TEST_F(ChallengeTasksJourney, EachTypeShowsItsChainAndAFinishedTaskIsClaimed) {
    const char* titles[] = {"Campaign", "Trials", "Heroes", "The Temple", "Expedition"};
    for (int type = 1; type <= 5; ++type) {
        openPanel(type);
        EXPECT_EQ(text("PanelChallengeTask/label_title"), titles[type - 1]);
        EXPECT_TRUE(sees(fmt::format("page{}/1", type)));
        // type % 5 + 1 is the next type and wraps round: for type 5 it gives 1, the page that was
        // shown first and must be hidden again by now.
        EXPECT_FALSE(sees(fmt::format("page{}/1", type % 5 + 1)));
    }
    // Four of the six expedition steps are reached at level 40: it opens scrolled towards them.
    EXPECT_EQ(text("label_progress"), "4/6");
    // The view scrolls by the share of finished steps, 4 of 6 or about 0.67, and 0.02 either way
    // is accepted.
    EXPECT_NEAR(find("TaskView").require<ScrollView>().getDragAmount().x, 4.0f / 6, 0.02f);
    EXPECT_EQ(text("page5/5/Label_State"), "40/50");
    EXPECT_FALSE(sees("page5/6/State")) << "not open yet";

    // An unfinished task's button only closes its dialog.
    tap("page5/5/CellTemplate");
    until("DialogChallengeTaskInfo", 2);
    EXPECT_EQ(text("DialogChallengeTaskInfo/label_title"), "Expedition: step 5");
    EXPECT_EQ(text("btn_ok/label_btn"), "OK");
    tap("btn_ok");
    untilGone("DialogChallengeTaskInfo", 2);

    // The panel opened scrolled along the chain, so it is dragged back before the first step can
    // be tapped.
    drag("page5/3/CellTemplate", {600, 0});
    tap("page5/1/CellTemplate");
    until("DialogChallengeTaskInfo", 2);
    EXPECT_TRUE(sees("award2")) << "two awards";
    EXPECT_FALSE(sees("award3"));
    tap("btn_ok");
    untilIdle();
    // The first step of the fifth type is task 401; the claim turns its s into 4, which the cell
    // shows as "Claimed".
    EXPECT_EQ(server().received("UserChallengeTask.getOneChallengeTaskAward").at(0).at("taskId"), "401");
    EXPECT_TRUE(GetSomethingView::isShowing());
    GetSomethingView::HideView();
    untilGone("DialogChallengeTaskInfo", 2);
    EXPECT_EQ(text("page5/1/Label_State"), "Claimed");
    EXPECT_EQ(TaskModel::Instance().dict_TaskChallenge.at(401)->s, 4);

    tap("PanelChallengeTask/btn_close");
    untilGone("PanelChallengeTask", 2);
}

TEST_F(ChallengeTasksJourney, ARefusedClaimKeepsTheDialog) {
    openPanel(3);
    tap("page3/5/CellTemplate");
    until("DialogChallengeTaskInfo", 2);
    server().refuse("UserChallengeTask.getOneChallengeTaskAward", 13, "Not now.");
    tap("btn_ok");
    untilIdle();
    tap("MessageBox1/btn_ok");
    EXPECT_TRUE(sees("DialogChallengeTaskInfo"));
    // The button still offers the claim, so the player can try again after reading the refusal.
    EXPECT_EQ(text("btn_ok/label_btn"), "Claim");
}

}  // namespace
}  // namespace velmora
