/*
 * Covers the task screen from opening it to claiming an award: which tab comes first, how tasks
 * are ordered, what a claimed one looks like and where a task's link leads. Cells are found by the
 * texts they show, because claiming or finishing a task changes the order. The fixture brings the
 * patched table and the campaign's progress into the client by loading the game again. The link
 * tests hand TaskLink a row built in the test and return to the town after each case, so that one
 * case does not start on the screen of another.
 */
#include <nlohmann/json.hpp>

#include "activities/TaskModel.h"
#include "activities/tasks/TaskController.h"
#include "activities/tasks/TaskView.h"
#include "campaign/DungeonModel.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "login/PreLoaderController.h"
#include "mainpage/MainPageController.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/controls/Toggle.h"
#include "player/UserModel.h"
#include "support/Journey.h"

namespace velmora {
namespace {

// Both are ids in config_task. The summon task is listed under the daily tab and the stage task
// under the growth tab, so a test has to have the right tab open before it looks for either.
constexpr int kSummonTask = 301, kFirstStageTask = 1;
// The awards column holds a JSON text of its own, and the raw string keeps the backslashes that
// its inner quotes need.
constexpr const char* kSummonRow =
    R"({"301": {"awards": "[{\"type\":0,\"id\":3,\"count\":900000},{\"type\":0,\"id\":4,\"count\":3000}]"}})";

class Tasks : public VeteranJourney {
protected:
    // The order matters: the table is patched before the first login and arrives with it, while
    // the save is patched after it and needs the reload and the second login. Without those the
    // client would go on with its old progress, and another tab might come first.
    void SetUp() override {
        VeteranJourney::SetUp();
        // Enough experience in the summon task's award for a level.
        server().patchTable("config_task", kSummonRow);
        logIn();
        // Past the first chapters, where the daily tasks come first.
        server().patchSave("campaign", R"({"dungeon": 1090})");
        PreLoaderController::instance().reloadGame();
        logIn();
    }

    // Waits for a cell and not merely for the screen, because callers look through the cells
    // straight away.
    void openTasks() {
        tap("btn_task");
        until("Task/render");
        untilIdle();
    }

    /// The cell that shows this task, which is in view.
    std::string cellOf(int taskId) {
        const std::string title = tables().taskDic.at(taskId)->name();
        const std::string info = tables().taskDic.at(taskId)->str();
        for (int index = 0; index < 8; ++index) {
            const std::string cell = "Task/render[" + std::to_string(index) + "]";
            // Cells are taken to be numbered without gaps, so the first missing one ends the
            // search before the limit of 8.
            if (count(cell) == 0) break;
            if (text(cell + "/label_taskInfo") == info && text(cell + "/label_taskTitle") == title) return cell;
        }
        // The first cell is returned after a failure so that the paths built from it still name
        // something and the test can run on.
        ADD_FAILURE() << "no cell shows task " << taskId;
        return "Task/render[0]";
    }

    // Gives null when the task is not in the list. The pointer is owned by the model's entry and
    // lasts no longer than that, so it is used at once and looked up again after a fetch.
    const TaskVO* task(int taskId) {
        for (const auto& entry : TaskModel::Instance().myTaskList)
            if (entry->taskId == taskId) return entry.get();
        return nullptr;
    }
};

TEST_F(Tasks, ASummonFinishesTheDailyTaskWhoseAwardRaisesTheLevel) {
    // Counted before the screen opens, since logging in may have sent this request already; the
    // check is for one more, not for a total.
    const std::size_t challenges = posted("UserChallengeTask.getUserChallengeTask");
    openTasks();
    EXPECT_EQ(posted("UserChallengeTask.getUserChallengeTask"), challenges + 1) << "both lists come before the screen";
    EXPECT_TRUE(find("btn_task_0").require<Toggle>().value()) << "past the first chapters the daily tasks come first";
    const std::string summonCell = cellOf(kSummonTask);
    EXPECT_EQ(text(summonCell + "/label_process"), "0/1");
    EXPECT_EQ(text(summonCell + "/label_btn"), lan("UI_task_btn_0"));

    tap(summonCell + "/btn_goto");
    until("LotteryNew");
    untilIdle();
    EXPECT_FALSE(sees("Task/render")) << "the task screen makes way for the summons";
    server().patchSave("lottery", R"({"lastFreeLotteryTime": 0, "todayFreeTime": 0})");
    // Taken before the draw, so that the wait below ends on a list fetched because of it and not
    // on an earlier one. Reading the task's status sooner could still find it open.
    const std::size_t fetched = posted("UserTask.getUserTasks");
    tap("gobj1/btn_lottery");
    until([&] { return posted("UserTask.getUserTasks") > fetched; });
    untilIdle();
    EXPECT_EQ(task(kSummonTask)->status, TaskVO::Status::Done) << "the draw's reply said that a task was finished";
    EXPECT_TRUE(TaskModel::Instance().haveCompleteTask);
    // The condition does work as well as test: it taps the result's button whenever that can be
    // tapped, and ends once the way back is free. It therefore does not depend on how often the
    // button comes up.
    until([&] {
        if (canTap("LotteryNew/btn_ok")) tap("LotteryNew/btn_ok");
        return canTap("LotteryNew/btn_return");
    });
    tap("LotteryNew/btn_return");
    until("btn_task/notice_icon");

    openTasks();
    // Read before the claim, as the claim itself raises it.
    const int level = UserModel::instance().profile().level;
    tap(cellOf(kSummonTask) + "/btn_award");
    untilIdle();
    EXPECT_EQ(server().received("UserTask.finishTask").back().at("taskId"), "301");
    until("GetSomething");
    EXPECT_GT(UserModel::instance().profile().level, level);
    tap("GetSomething/btn_ok");
    // Once the award pop-up is closed, the same view comes up again for the level gained.
    until([&] { return GetSomethingView::isShowing(); });
    EXPECT_EQ(task(kSummonTask)->status, TaskVO::Status::Claimed);
}

TEST_F(Tasks, AClaimedTaskIsGreyAndIgnoresTaps) {
    openTasks();
    tap("btn_task_1");
    untilIdle();
    const std::string cell = cellOf(kFirstStageTask);
    // A level gained before, elsewhere, is not this claim's: its award raises no level.
    UserModel::instance().oldInfo->level = UserModel::instance().profile().level - 1;
    tap(cell + "/btn_award");
    untilIdle();
    until("GetSomething");
    tap("GetSomething/btn_ok");
    untilIdle();
    // A level-up pop-up would come after the first one has closed, so its absence means something
    // only after some more steps.
    step(2);
    EXPECT_FALSE(GetSomethingView::isShowing()) << "no level-up pop-up";

    // A claimed task moves to the end of the list. It has to be scrolled into view and looked up
    // afresh, as its old cell now shows another task.
    drag("Task/Scroll View", {0, 400});
    untilIdle();
    const std::string claimed = cellOf(kFirstStageTask);
    EXPECT_EQ(text(claimed + "/label_btn"), lan("UI_got"));
    EXPECT_FALSE(canTap(claimed + "/btn_award"));
    EXPECT_EQ(posted("UserTask.finishTask"), 1u);
}

TEST_F(Tasks, TheListPutsTheLessonsTaskFirstAndThenWhatWaits) {
    // In the first chapters the growth tasks come first.
    server().patchSave("campaign", R"({"dungeon": 1060})");
    PreLoaderController::instance().reloadGame();
    logIn();
    // Set after the login and before the screen opens, because opening it is what uses the value
    // and moves the lesson on from 1 to 2.
    TutorialGuideController::Instance().tutorTaskId = 1;
    openTasks();
    EXPECT_TRUE(find("btn_task_1").require<Toggle>().value());
    EXPECT_EQ(text("Task/render[0]/label_taskInfo"), tables().taskDic.at(kFirstStageTask)->str());
    EXPECT_EQ(TutorialGuideController::Instance().tutorTaskId, 2) << "the lesson goes on to the second task";

    // Asks SortFun whether a goes before b, with two tasks that have nothing set but id and
    // status. The other checks in this test go through the screen.
    const auto order = [](int aId, TaskVO::Status aStatus, int bId, TaskVO::Status bStatus) {
        TaskVO a, b;
        a.taskId = aId, a.status = aStatus, b.taskId = bId, b.status = bStatus;
        return TaskView::SortFun(a, b, 0);
    };
    using S = TaskVO::Status;
    // Task 301 has the lower id and still comes second, so status counts for more than id.
    EXPECT_TRUE(order(302, S::Done, 301, S::Open)) << "a waiting award first";
    EXPECT_TRUE(order(2, S::Open, 301, S::Open)) << "stages before other kinds";
    EXPECT_TRUE(order(301, S::Open, 302, S::Open)) << "then by id";
    // A standard sort needs a comparison that is false for equal elements; one that answered true
    // here would leave its behaviour undefined.
    EXPECT_FALSE(order(301, S::Open, 301, S::Open)) << "the order is strict";
    // Task 1 is a stage task and has the lower id, yet it loses to an open one: being claimed
    // outweighs both.
    EXPECT_TRUE(order(301, S::Open, 1, S::Claimed)) << "claimed tasks last";
}

TEST_F(Tasks, ALinkOpensItsFeatureOrLeavesTheScreenWhenItLeadsNowhere) {
    // The first two fields are copied into the row that TaskLink reads, and screen is the object
    // that has to be in view afterwards. The count is text because the table's column is.
    struct Case {
        int eventType;
        std::string needCount;
        const char* screen;
    };
    const Case cases[] = {{29, "1", "RoleMercenary"}, {48, "1", "SkyTower"},        {8, "1015", "DungeonMain2"},
                          {12, "6", "SpecialDungon"}, {47, "1", "AvatarChange"},    {7, "1", "LotteryNew"},
                          {43, "1", "Friends"},       {46, "1", "ExpeditionPanel"}, {1, "1", "BattleArea"},
                          {53, "1", "UIMinePanel"},   {55, "1", "TeamGroup"},       {9, "1", "Task"}};
    for (const Case& link : cases) {
        openTasks();
        config_task row;
        row.eventType = link.eventType;
        row.needCount = link.needCount;
        TaskController::Instance().TaskLink(row);
        untilIdle();
        step(3);
        EXPECT_TRUE(sees(link.screen)) << "event " << link.eventType;
        // Event 9 is the case that leads nowhere, so the tasks stay; the other links must close
        // them.
        EXPECT_EQ(TaskController::Instance().isShowing(), link.eventType == 9) << "event " << link.eventType;
        TaskController::Instance().HideTask();
        // The cases end on different screens. Loading the game again brings each back to the town
        // without a way out for every screen.
        PreLoaderController::instance().reloadGame();
        logIn();
        // Once the clock has come to a meal, the events screen greets the login with it.
        if (sees("ActivityVL")) tap("ActivityVL/btn_close");
        untilIdle();
    }
}

// A link whose screen must be fetched first: the campaign's progress, which a failed request at the start may have left
// unknown, or the heroes. A refusal leaves the tasks standing, or brings the town back once they have gone.
TEST_F(Tasks, ALinkWhoseScreenDoesNotComeLeavesTheTasksOrTheTown) {
    // Here fetched names the request the server will refuse, and keepsTasks tells whether the task
    // screen is still up afterwards. For event 8 it stays, while for 12 and 29 it has already gone
    // and the town must return.
    struct Case {
        int eventType;
        std::string needCount;
        const char* fetched;
        bool keepsTasks;
    };
    const Case cases[] = {
        {8, "1015", "UserDungeon.gudarp", true},
        {12, "6", "UserDungeon.gudarp", false},
        {29, "1", "UserHero.getUserHero", false},
    };
    for (const Case& link : cases) {
        openTasks();
        // With the progress still known, the two campaign links would have no need to ask for it
        // and would never meet the refusal.
        DungeonModel::instance().forgetProgress();
        server().refuse(link.fetched, 1, "Not now.");
        config_task row;
        row.eventType = link.eventType;
        row.needCount = link.needCount;
        TaskController::Instance().TaskLink(row);
        until("\"Not now.\"");
        tap("MessageBox1/btn_ok");
        untilIdle();
        step(3);
        EXPECT_EQ(TaskController::Instance().isShowing(), link.keepsTasks) << "event " << link.eventType;
        // Exactly one of the two may be in view: the tasks or the town's button. Both or neither
        // would fail, the latter being a player left with no screen.
        EXPECT_NE(sees("btn_task"), link.keepsTasks) << "event " << link.eventType;
        TaskController::Instance().HideTask();
        // When the tasks were kept, closing them does not by itself bring the town back, and the
        // next round needs its button.
        if (!sees("btn_task")) MainPageController::instance().showMainPage(true);
        untilIdle();
    }
}

TEST_F(Tasks, ARefusedFetchLeavesThePlayerInTheTown) {
    server().refuse("UserChallengeTask.getUserChallengeTask", 1, "Not now.");
    tap("btn_task");
    until("\"Not now.\"");
    tap("MessageBox1/btn_ok");
    untilIdle();
    // Gives a late screen ample time to appear. One of the two lists was refused, and the screen
    // must not open with the other alone.
    step(60);
    EXPECT_TRUE(sees("btn_task"));
    EXPECT_FALSE(TaskController::Instance().isShowing());
}

}  // namespace
}  // namespace velmora
