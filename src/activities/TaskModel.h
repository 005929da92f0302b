#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

struct config_task;

/// One of the player's daily, growth or seven-day tasks.
struct TaskVO {
    enum class Status { Claimed = -1, Open = 0, Done = 1 };

    int uid = 0;
    int taskId = 0;  ///< Its `config_task` row.
    int progress = 0;
    int finishTime = 0;
    Status status = Status::Open;

    static void describe(Members<TaskVO>& members);
};

/// A task of a challenge track.
struct TaskChallengeVo {
    /// The state in which the award waits. Below it the task is not done, and above it the award is taken.
    static constexpr int kDone = 3;

    int i = 0;  ///< Its `config_challenge_task` row.
    int s = 0;  ///< State.
    int p = 0;  ///< Progress, towards `max`.
    int max = 0;

    int type() const { return i / 100 + 1; }

    static void describe(Members<TaskChallengeVo>& members);
};

/// The player's tasks and challenges, and the badges that they light. Requests call back on success only.
class TaskModel {
public:
    static constexpr int kAnyChallenge = 0;

    static TaskModel& Instance();

    std::vector<std::shared_ptr<TaskVO>> myTaskList;
    std::map<int, std::shared_ptr<TaskChallengeVo>> dict_TaskChallenge;
    /// The meal that could be claimed at the last fetch, as its id and "_1"; empty when there was none.
    std::string taskWine;
    /// The badges of the task button, the seven-day button and the activity hub. Only scripts lower the last.
    bool haveCompleteTask = false, haveComplateSevenDay = false, wineRed = false;

    /// The open challenge panel's reward pop-up, given a claim's data. The panel binds it to itself.
    CallbackOf<const JsonData&> showChallengeAward;

    void GetUserTasks(Callback cb = {});
    /// Calls back with the reply's data.
    void FinishTask(int taskID, CallbackOf<const JsonData&> cb = {});
    void GetUserChallengeTasks(Callback cb = {});
    void GetOneChallengeTaskAward(int taskID, Callback cb = {});
    /// Fetches both lists and checks them.
    void RefreshTaskRedFlag();
    /// Scripts call it, and it has nothing to do.
    void RefreshTasks() {}

    /// These two raise the badges.
    void ChechTaskState();
    void CheckedChallengeTask();
    bool GetChallengeTaskRedPoint(int type) const;
    /// "2/5"
    std::string GetTypeProgress(int type) const;

    static void describe(Members<TaskModel>& members);

private:
    void takeTasks(const JsonData& records);
    void mergeChallenges(const JsonData& data);
    void checkMeal(TaskVO& meal, const config_task& row);
};

}  // namespace velmora
