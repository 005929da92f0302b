/*
 * Feeds prepared replies to the activity models and checks the state they hold afterwards: the day
 * of the first week, the task badges, the wheel's entry and prizes, and the end of a welfare
 * claim. The replies are queued before the request that takes them, and a model is read only after
 * untilIdle has let them arrive. The models are shared instances, so a later reply in a test
 * builds on what the earlier ones left there.
 */
#include "activities/ExcitingActivityModel.h"
#include "activities/LuckyWheelModel.h"
#include "activities/SevendaysModel.h"
#include "activities/TaskModel.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/time/TimeFormatUtil.h"
#include "player/UserModel.h"
#include "support/InstallTable.h"
#include "support/ModelJourney.h"

namespace velmora {
namespace {

using Activities = ModelJourney;

constexpr int kDay = 86400;

TEST_F(Activities, TheFirstWeekCountsItsDaysFromOne) {
    // A day is 86400 seconds long and its last second still belongs to it: 86400 elapsed gives day
    // 1, 86401 gives day 2. The moment of the start itself has no day, and neither has 604801, one
    // second past the seventh.
    const std::pair<int, std::optional<int>> cases[] = {{0, {}},       {1, 1},        {kDay, 1},
                                                        {kDay + 1, 2}, {7 * kDay, 7}, {7 * kDay + 1, {}}};
    for (const auto& [elapsed, day] : cases) {
        SevendaysModel::instance().startTime = TimeFormatUtil::serverTime() - elapsed;
        EXPECT_EQ(SevendaysModel::instance().currentDay(), day) << elapsed;
    }
}

TEST_F(Activities, AChangeOfTasksRefreshesTheBadges) {
    // The last two rows differ in needCount, 12 and 18. With the clock at noon, 100002 in the
    // first report leaves wineRed down, and 100001 in the second raises it.
    installTable("config_task", R"([{"id":1,"tab":0,"eventType":5}, {"id":2,"tab":3,"eventType":5},
        {"id":100001,"eventType":0,"needCount":"12"}, {"id":100002,"eventType":0,"needCount":"18"}])");
    // The level is set both in the save and in the loaded profile, so that the two agree whichever
    // of them is read.
    server().patchSave("user", R"({"level":1})");
    UserModel::instance().profile().level = 1;
    TaskModel& tasks = TaskModel::Instance();
    // The server tells of the tasks that the player has finished already, once, and the lists are fetched anew.
    UserModel::instance().GetUserTimes();
    untilIdle();
    tasks.dict_TaskChallenge.clear();
    // Both lists are queued before the UserTimes request, because the task flag in that reply's
    // sys part is what sets off the fetches that use them. The challenges travel as text inside
    // their object, not as a nested array.
    const auto report = [&](std::string_view list, std::string_view challenges = "[]") {
        answer("UserTask.getUserTasks", list);
        answer("UserChallengeTask.getUserChallengeTask", JsonData::object({{"challenge_task", challenges}}).ToJson());
        server().addSys("UserTimes.getUserTimes", R"({"task":true})");
        UserModel::instance().GetUserTimes();
        untilIdle();
    };

    answer("UserSevenDayActivity.getUserSevenDayActivity",
           R"({"userSevenDayActivity":{"data":{"d1":{"unfinished":[{"status":"1"}]}}}})");
    SevendaysModel::instance().GetUserSevenDayActivity();
    report(R"([{"taskId":1,"status":1},{"taskId":2,"status":"1"},{"taskId":100002,"status":1}])");
    EXPECT_TRUE(tasks.haveComplateSevenDay);
    EXPECT_FALSE(tasks.haveCompleteTask || tasks.wineRed) << "Daily tasks are locked, and it is noon";
    EXPECT_EQ(tasks.taskWine, "100002_1");

    // A task that the tables do not know yet is passed over.
    report(R"([{"taskId":999,"status":1},{"taskId":100001,"status":0}])", R"([{"i":101,"s":3},{"i":102,"s":4}])");
    // Task 999 is passed over and 100001 has status 0, so haveCompleteTask comes from challenge
    // 101, whose s of 3 means finished but not claimed. It belongs to type 2, which is why type 1
    // has no badge.
    EXPECT_TRUE(tasks.wineRed && tasks.haveCompleteTask);
    EXPECT_FALSE(tasks.GetChallengeTaskRedPoint(1));

    // The claim's reply moves 101 to s 4, claimed. Type 2 then loses its badge, while 101 and 102
    // both count as finished: 2 of 6.
    answer("UserChallengeTask.getOneChallengeTaskAward", R"({"challenge_task":"[{\"i\":101,\"s\":4}]"})");
    tasks.GetOneChallengeTaskAward(101, counted);
    untilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tasks.GetChallengeTaskRedPoint(2));
    EXPECT_EQ(tasks.GetTypeProgress(2), "2/6");
}

TEST_F(Activities, TheWheelKeepsItsEntryButNotAnEarlierDrawsPrizes) {
    LuckyWheelModel& wheel = LuckyWheelModel::instance();
    // activityData is JSON text within the JSON reply, keyed by activity id. Entry 28 becomes the
    // wheel's record, and the canget text of entry 29 is split at the commas and then at the
    // underscores, so "1_20,2_3" gives {1, 20} and {2, 3}.
    answer("UserActivity.getUserActivity",
           R"({"activityData":"{\"28\":{\"score\":5},\"29\":{\"canget\":\"1_20,2_3\"}}"})");
    answer("UserActivity.doActivityLotteryDraw", R"({"getawdidx":4,"del":[{"type":3,"id":1},{"type":0,"id":4}]})");
    wheel.getUserActivity();
    wheel.doLuckTurnLottery(1, LuckyWheelModel::kActivityId);
    untilIdle();
    EXPECT_EQ(ExcitingActivityModel::instance().cangetList, (ExcitingActivityModel::Entries{{"1", "20"}, {"2", "3"}}));
    EXPECT_EQ(wheel.index, 4);
    const JsonData rolled = JsonMapper::ToObject(R"([{"type":3,"data":{"i":7,"t":1,"l":1,"p":0,"s":5,"m":0}}])");
    EXPECT_EQ(LuckyWheelModel::obtainedAwards(wheel.jd1, rolled).at(1).as<RuneVO>()->s, 5);

    // An empty draw must clear the prizes of the draw before, or they would be shown as won again,
    // whereas an empty activity reply must leave the score of 5 alone. Both callbacks still run,
    // hence two calls.
    answer("UserActivity.doActivityLotteryDraw", "{}");
    answer("UserActivity.getUserActivity", "{}");
    wheel.doLuckTurnLottery(1, LuckyWheelModel::kActivityId, counted);
    wheel.getUserActivity(counted);
    untilIdle();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(LuckyWheelModel::obtainedAwards(wheel.jd1, wheel.awardsJD).empty());
    EXPECT_EQ(wheel.activityJD["score"].toInt(), 5);
}

TEST_F(Activities, AWelfareClaimWhoseEventDataDoesNotReadStillEnds) {
    // The text threw once the awards were applied, and the claim's screen never heard of it.
    ExcitingActivityModel& welfare = ExcitingActivityModel::instance();
    // The nested text breaks off after its key, so the reply itself parses and only activityData
    // fails to.
    answer("UserActivity.getCompositeWelfareAward", R"({"userActivity":{"activityData":"{\"29\":"}})");
    welfare.getCompositeWelfareAward(1, ExcitingActivityModel::kActivityId, 0, 0, counted);
    untilIdle();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace velmora
