#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "battle/core/Forward.h"
#include "foundation/json/JsonData.h"

namespace velmora {

struct JobResult {
    /// User ids.
    int winner = 0, loser = 0;
    /// The fight's record, in Base64.
    std::string fightlog;
};

enum class JobFailure {
    Unreadable,
    /// The fight broke off or would not end.
    Undecided,
};

/// Computes fights for the game server. A job has the two ranked players under "info", a "seed" and perhaps a
/// "commitResultUrl" to post the result to.
class BRAVNAutoFight {
public:
    using Finished = std::function<void(const JobResult&)>;
    using Failed = std::function<void(JobFailure, const std::string& reason)>;

    static BRAVNAutoFight& instance();

    /// From any thread. One of the two callbacks runs later, inside `next`. Throws `FormatError` for what is no job.
    void startFightQueueWithCallBack(JsonData msg, Finished callback, Failed onFailure);
    /// Fights the oldest job to its end, with no scene. With none queued it waits that long for one.
    void next(std::chrono::milliseconds patience);

    /// Shows a job that the server has pushed to the player, unless a fight is open.
    static void startFight(const JsonData& msg);

    static std::shared_ptr<TeamModel> readTeamModel(const JsonData& team, bool isleft);

private:
    struct OneFight {
        JsonData msgd;
        Finished finishCallBack;
        Failed onFailure;
    };

    BRAVNAutoFight() = default;

    static void run(const OneFight& job);

    std::mutex mutex_;
    std::condition_variable jobArrived_;
    std::deque<OneFight> que_;
};

}  // namespace velmora
