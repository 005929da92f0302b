/*
 * Computes fights from JSON jobs, either unseen from a queue or on screen, and names winner and
 * loser. Queued jobs are checked on the caller's thread, stored under the mutex and taken out one
 * at a time by the consumer, which reads the teams, computes the fight, posts the result if the
 * job asks for it and then calls back. The on-screen path reads a job the same way, but hands it
 * to the fight controller and reports once that fight is decided.
 */
#include "battle/scene/service/BRAVNAutoFight.h"

#include "battle/core/model/TeamModel.h"
#include "battle/core/setup/ComputedFight.h"
#include "battle/core/setup/Teams.h"
#include "battle/scene/FightController.h"
#include "battle/scene/flow/FightEnding.h"
#include "foundation/ActionConfig.h"
#include "foundation/json/JsonMapper.h"
#include "net/Settings.h"
#include "net/UrlConfig.h"
#include "net/http/HttpClient.h"
#include "platform/base/Encodings.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/network/Url.h"
#include "player/records/RankVO.h"

namespace velmora {
namespace {

constexpr const char* kBackground =
    "Textures/bg_008/tuceng02,Textures/bg_008/tuceng03,Textures/bg_008/tuceng04,Textures/bg_008/tuceng05";

// Checks just the outline. readJob relies on it, as it indexes both sides and converts the seed
// without another check.
void requireJob(const JsonData& msg) {
    const JsonData sides = msg["info"];
    if (!sides.IsArray() || sides.Count() < 2 || !sides[0].IsObject() || !sides[1].IsObject())
        throw FormatError("\"info\" must list two players");
    if (!msg["seed"].IsInt()) throw FormatError("\"seed\" must be a 32-bit integer");
}

BattleSetup readJob(const JsonData& msg) {
    BattleSetup setup{.teamLeft = BRAVNAutoFight::readTeamModel(msg["info"][0], true),
                      .teamRight = BRAVNAutoFight::readTeamModel(msg["info"][1], false),
                      .seed = msg["seed"].toInt()};
    // The answer names the winner and the loser by these; without them it would name nobody.
    for (const JsonData& side : msg["info"].elements())
        if (!side["userInfo"]["uid"].IsInt()) throw FormatError("each player needs a \"uid\" in \"userInfo\"");
    return setup;
}

// Turns the winning side into user ids: with 7 on the left, 9 on the right and leftWon false, the
// winner is 9 and the loser 7.
JobResult resultOf(const BattleSetup& sides, bool leftWon, std::string fightlog) {
    const int left = sides.teamLeft->uid, right = sides.teamRight->uid;
    return {leftWon ? left : right, leftWon ? right : left, std::move(fightlog)};
}

/// Whoever can send a job must not be able to aim this client at any host they like.
bool mayReportTo(const std::string& address) {
    const auto url = Url::tryParse(address);
    // The reporting path is appended to this address, and after a "?" it would land in the query
    // instead.
    if (!url || !url->isWeb() || text::contains(address, "?")) return false;
    const auto gameServer = Url::tryParse(UrlConfig::SERVER_ROOT);
    const auto isTheHost = [&](const std::string& host) { return text::equalsIgnoreCase(host, url->host); };
    return (gameServer && isTheHost(gameServer->host)) ||
           std::ranges::any_of(Settings::current().resultHosts, isTheHost);
}

void report(const JsonData& job, const JobResult& result) {
    if (!job.Contains("commitResultUrl")) return;
    const std::string address = job["commitResultUrl"].toText();
    // A refused address costs only the post; a queued job still gets its callback.
    if (!mayReportTo(address)) return log::warning("A result is not posted to {}, which is no known host", address);
    HttpClient::Instance().Request(address + std::string(ActionConfig::ARENA_COMMITCHALLENGERESULT_OUTLINE),
                                   {{"winner", result.winner}, {"loser", result.loser}, {"fightlog", result.fightlog}});
}

}  // namespace

BRAVNAutoFight& BRAVNAutoFight::instance() {
    static BRAVNAutoFight runner;
    return runner;
}

void BRAVNAutoFight::startFightQueueWithCallBack(JsonData msg, Finished callback, Failed onFailure) {
    // Throws before anything is queued, so a job rejected here gets neither callback.
    requireJob(msg);
    {
        const std::lock_guard lock(mutex_);
        que_.push_back({std::move(msg), std::move(callback), std::move(onFailure)});
    }
    // Woken with the lock held, the main thread would only wait for it again.
    jobArrived_.notify_one();
}

void BRAVNAutoFight::next(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    // The predicate covers spurious wake-ups and a job that was queued before the wait began. The
    // result is false only if the queue is still empty when the patience runs out.
    if (!jobArrived_.wait_for(lock, patience, [this] { return !que_.empty(); })) return;
    const OneFight job = std::move(que_.front());
    que_.pop_front();
    // Released before the fight, so that other threads can queue jobs while it is computed.
    lock.unlock();
    run(job);
}

void BRAVNAutoFight::run(const OneFight& job) {
    // Records how far the job got: a missing uid is reported as Unreadable, whereas an exception
    // from computeFight comes after the change below and counts as Undecided.
    JobFailure failure = JobFailure::Unreadable;
    try {
        const BattleSetup setup = readJob(job.msgd);
        failure = JobFailure::Undecided;
        const ComputedFight fight = computeFight(setup, kBackground);
        const JobResult result = resultOf(setup, fight.leftWon, toBase64(fight.record));
        report(job.msgd, result);
        job.finishCallBack(result);
    } catch (const std::exception& error) {
        job.onFailure(failure, error.what());
    }
}

void BRAVNAutoFight::startFight(const JsonData& msg) {
    requireJob(msg);
    FightController& controller = FightController::instance();
    const BattleSetup sides = readJob(msg);
    // Runs after this method has returned, so it holds its own copies of the sides and the
    // message. A fight that was given up is closed without a result being posted.
    const auto finish = [&controller, sides, msg](FightOutcome outcome) {
        if (outcome == FightOutcome::GaveUp) return controller.hideFight();
        const bool hasWon = outcome == FightOutcome::Won;
        FightEnding::announce(hasWon, bind(&controller, &FightController::hideFight));
        report(msg, resultOf(sides, hasWon, controller.takeFightLog()));
    };
    controller.showFight({.teamLeft = sides.teamLeft,
                          .teamRight = sides.teamRight,
                          .fightResultCallBack = finish,
                          .background = kBackground,
                          .ftype = FightType::BackAuto,
                          .seed = sides.seed});
}

std::shared_ptr<TeamModel> BRAVNAutoFight::readTeamModel(const JsonData& team, bool isleft) {
    return defenceTeam(*recordIn<RankVO>(team), isleft);
}

}  // namespace velmora
