/*
 * Fetches the player's tasks and challenges and works out from them which badges to light. A task
 * reply replaces the whole list and lowers two badges, while a challenge reply is merged by id
 * into what is held. The check methods read the result beside the config tables, so they run after
 * a fetch, as its callback.
 */
#include "activities/TaskModel.h"

#include "activities/SevendaysModel.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/time/TimeFormatUtil.h"
#include "mainpage/ModuleOpenController.h"
#include "net/Post.h"
#include "platform/base/Numbers.h"
#include "platform/script/ScriptClass.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

// Compared with the `tab` of a task's row. A value without a name here, such as 2, matches no test
// in `ChechTaskState` and lights neither badge.
enum class TaskTab { Daily = 0, Growth = 1, SevenDays = 3 };

constexpr int kMealEvent = 0;

struct Meal {
    int taskId;
    int firstHour, lastHour;
};
// Both hours are inclusive: 12 and 13 cover 12:00 to 13:59.
constexpr std::array kMeals{Meal{100001, 12, 13}, Meal{100002, 18, 19}};

const Meal* mealOf(const TaskVO& task) {
    const auto meal = std::ranges::find(kMeals, task.taskId, &Meal::taskId);
    return meal == kMeals.end() ? nullptr : meal;
}

}  // namespace

void TaskVO::describe(Members<TaskVO>& members) {
    VELMORA_FIELDS(members, uid, taskId, progress, finishTime, status);
}

void TaskChallengeVo::describe(Members<TaskChallengeVo>& members) {
    VELMORA_FIELDS(members, i, s, p, max);
}

TaskModel& TaskModel::Instance() {
    return perPlayer<TaskModel>();
}

void TaskModel::GetUserTasks(Callback cb) {
    post(ActionConfig::USERTASK_GETUSERTASKS, {}, [cb](const Response& reply) {
        Instance().takeTasks(reply.data);
        cb();
    });
}

// The awards are handed over and the new list taken before `cb` runs. Taking the list lowers two
// badges, and no check runs here to raise them again.
void TaskModel::FinishTask(int taskID, CallbackOf<const JsonData&> cb) {
    post(ActionConfig::USERTASK_FINISHTASK, {{"taskId", taskID}}, [cb](const Response& reply) {
        UserModel::instance().doWithAward(reply.data["awards"]);
        Instance().takeTasks(reply.data["newTask"]);
        cb(reply.data);
    });
}

void TaskModel::GetUserChallengeTasks(Callback cb) {
    post(ActionConfig::USERTASK_GETUSERCHALLENGETASKS, {}, [cb](const Response& reply) {
        Instance().mergeChallenges(reply.data);
        cb();
    });
}

void TaskModel::GetOneChallengeTaskAward(int taskID, Callback cb) {
    post(ActionConfig::USERTASK_GETONECHALLENGETASKAWARD, {{"taskId", taskID}}, [cb](const Response& reply) {
        Instance().mergeChallenges(reply.data);
        Instance().showChallengeAward(reply.data);
        cb();
    });
}

void TaskModel::RefreshTaskRedFlag() {
    GetUserTasks(bind(&Instance(), &TaskModel::ChechTaskState));
    GetUserChallengeTasks(bind(&Instance(), &TaskModel::CheckedChallengeTask));
}

void TaskModel::takeTasks(const JsonData& records) {
    myTaskList = recordsOf<TaskVO>(listIn(records));
    // Lowered before the checks, which add to `haveCompleteTask` and could not clear it. `wineRed`
    // keeps its value.
    haveCompleteTask = haveComplateSevenDay = false;
    taskWine.clear();
    for (const auto& task : myTaskList)
        if (mealOf(*task) && task->status == TaskVO::Status::Done) taskWine = std::to_string(task->taskId) + "_1";
}

// The challenges come as JSON inside a text, hence the second parse. A known id gets the new
// record, and ids that the reply lacks keep theirs.
void TaskModel::mergeChallenges(const JsonData& data) {
    for (const auto& challenge : recordsOf<TaskChallengeVo>(JsonMapper::ToObject(data["challenge_task"].toText())))
        dict_TaskChallenge[challenge->i] = challenge;
}

void TaskModel::ChechTaskState() {
    const SevendaysModel& event = SevendaysModel::instance();
    for (const auto& task : myTaskList) {
        // A task that the tables do not know yet lights nothing, and must not stop the town's badges.
        const auto row = tables().taskDic.find(task->taskId);
        if (!row) continue;
        const auto tab = TaskTab(row->tab);
        if (task->status == TaskVO::Status::Done) {
            // The answer rests on the event's record and not on this task, so every done seven-day
            // task gives the same one. On day 3 it covers days 1 to 3; outside the event it falls
            // back to day 1.
            if (tab == TaskTab::SevenDays && event.sdv)
                haveComplateSevenDay = event.sdv->hasAwardWaitingBy(event.currentDay().value_or(1));
            const bool isListed =
                tab == TaskTab::Growth ||
                (tab == TaskTab::Daily && ModuleOpenController::instance().IsModelOpen(ModuleName::DailyTask, true));
            // Meals are left out here because `checkMeal` lights `wineRed` for them.
            haveCompleteTask |= isListed && row->eventType != kMealEvent;
        }
        if (row->eventType == kMealEvent) checkMeal(*task, *row);
    }
}

// A done meal lights the badge only within its hours. An open one turns done here, without a
// request, once the server's hour reaches `needCount`: with 12, nothing changes at 11:59 and it
// does at 12:00. A claimed meal is left alone.
void TaskModel::checkMeal(TaskVO& meal, const config_task& row) {
    const int hour = TimeFormatUtil::StampToDateTime(TimeFormatUtil::serverTime()).hour();
    if (meal.status == TaskVO::Status::Done) {
        const Meal* served = mealOf(meal);
        wineRed |= served && hour >= served->firstHour && hour <= served->lastHour;
    } else if (meal.status == TaskVO::Status::Open && hour >= parseInt(row.needCount)) {
        // Changes the record in `myTaskList` itself, so later checks take the branch above until a
        // fetch replaces the list.
        meal.status = TaskVO::Status::Done;
        wineRed = true;
    }
}

void TaskModel::CheckedChallengeTask() {
    haveCompleteTask |= GetChallengeTaskRedPoint(kAnyChallenge);
}

// Tests for exactly `kDone`, since a claimed challenge has a higher state and must light nothing.
bool TaskModel::GetChallengeTaskRedPoint(int type) const {
    return std::ranges::any_of(dict_TaskChallenge, [type](const auto& entry) {
        return entry.second->s == TaskChallengeVo::kDone && (type == kAnyChallenge || entry.second->type() == type);
    });
}

// Claimed challenges count as done too, hence `>=`. The total comes from the tables and not from
// the records held: states 2, 3 and 4 in a type with five rows give "2/5".
std::string TaskModel::GetTypeProgress(int type) const {
    const auto done = std::ranges::count_if(dict_TaskChallenge, [type](const auto& entry) {
        return entry.second->s >= TaskChallengeVo::kDone && entry.second->type() == type;
    });
    const auto total = std::ranges::count(tables().taskChallengeDic.rows(), type, &config_challenge_task::type);
    return fmt::format("{}/{}", done, total);
}

void TaskModel::describe(Members<TaskModel>& members) {
    using Challenges = std::vector<std::shared_ptr<TaskChallengeVo>>;
    // Exposed as a list in id order. Setting it rebuilds the map from each record's `i`, skips
    // nulls and, unlike a merge, forgets what was held.
    members.property(
        "dict_TaskChallenge",
        [](const TaskModel& self) {
            Challenges challenges;
            for (const auto& [id, challenge] : self.dict_TaskChallenge)
                challenges.push_back(challenge);
            return challenges;
        },
        [](TaskModel& self, const Challenges& challenges) {
            self.dict_TaskChallenge.clear();
            for (const auto& challenge : challenges)
                if (challenge) self.dict_TaskChallenge[challenge->i] = challenge;
        });
    VELMORA_GETTERS(members, Instance);
    VELMORA_FIELDS(members, myTaskList, taskWine, haveCompleteTask, haveComplateSevenDay, wineRed);
    VELMORA_METHODS(members, GetUserTasks, RefreshTasks, RefreshTaskRedFlag, FinishTask, CheckedChallengeTask,
                    ChechTaskState, GetTypeProgress, GetUserChallengeTasks, GetOneChallengeTaskAward);
}

VELMORA_SCRIPT_CLASS(TaskModel);

}  // namespace velmora
