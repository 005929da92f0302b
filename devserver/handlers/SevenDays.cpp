// The event of a player's first seven days: each day opens two tabs of tasks and a half-price offer, and claimed tasks
// earn points towards five boxes. The tasks count what the player does elsewhere from the first day on.

#include "handlers/SevenDays.h"

#include "game/Feature.h"
#include "handlers/EvolveActivity.h"
#include "handlers/HeroBreakShop.h"

namespace velmora::server {
namespace {

constexpr int kDays = 7;
constexpr int kPointsPerTask = 5;
constexpr int kBoxStep = 20, kBoxes = 5;
/// The status of a task, which the client reads as text: under way, waiting to be claimed, claimed.
constexpr int kUnderWay = 0, kDone = 1, kClaimed = 2;

/// The kinds of task that this server counts, by `eventType`.
enum Kind {
    kStrengthen = 4,
    kStages = 5,
    kSignIn = 6,
    kSummons = 7,
    kStage = 8,
    kHeroAdvance = 32,
    kHeroSkill = 33,
    kTower = 48
};

/// What counts towards each kind: the client's actions, once they have succeeded.
const std::map<std::string, Kind> kCountedActions{
    {"UserDungeon.finishFight", kStages},
    {"UserDungeon.saoDang", kStages},
    {"UserLottery.doLottery", kSummons},
    {"Strength.strengthOneEquip", kStrengthen},
    {"Strength.strengthOneEquipUntilStop", kStrengthen},
    {"UserHero.doEvolve", kHeroAdvance},
    {"UserHero.levelupOneSkill", kHeroSkill},
    {"UserBabel.finishBabelFloor", kTower},
};

int startOf(const Player& player) {
    return player.profile().at("ct");
}

/// 1 to 7 while the event runs, else 0.
int dayOf(const Player& player) {
    const int elapsed = player.realm.now() - startOf(player);
    if (elapsed < 1 || elapsed > kDays * kSecondsPerDay) return 0;
    return (elapsed - 1) / kSecondsPerDay + 1;
}

Json& state(const Player& player) {
    Json& saved = player.document("sevenDays");
    if (!saved.contains("tasks"))
        saved = {{"tasks", Json::object()},
                 {"points", 0},
                 {"boxes", Json::array()},
                 {"bought", Json::object()},
                 {"counts", Json::object()}};
    return saved;
}

std::vector<int> tasksOf(const Json& day, const char* tab) {
    return parsed(day.at(tab)).at("tasks").get<std::vector<int>>();
}

/// A stage task is done once the campaign has gone past its stage.
bool hasPassed(const Player& player, int stage) {
    return player.document("campaign").value("dungeon", 0) > stage;
}

/// The task's saved progress, brought up to date with the counts.
Json& taskState(const Player& player, int taskId) {
    Json& saved = state(player);
    Json& task = saved["tasks"][std::to_string(taskId)];
    if (task.is_null()) task = {{"progress", 0}, {"status", kUnderWay}, {"finishTime", 0}};
    if (task.at("status") != kUnderWay) return task;
    const Json& row = player.realm.table("config_task").row(taskId);
    const int kind = row.at("eventType");
    const int need = std::stoi(row.at("needCount").get<std::string>());
    const int counted = kind == kSignIn  ? dayOf(player)
                        : kind == kStage ? (hasPassed(player, need) ? need : 0)
                                         : saved.at("counts").value(std::to_string(kind), 0);
    task["progress"] = std::min(counted, need);
    if (counted >= need) {
        task["status"] = kDone;
        task["finishTime"] = player.realm.now();
    }
    return task;
}

Json taskRecord(const Player& player, int taskId) {
    const Json& task = taskState(player, taskId);
    return {{"uid", player.uid},
            {"taskId", taskId},
            {"progress", task.at("progress")},
            {"finishTime", task.at("finishTime")},
            {"status", std::to_string(task.at("status").get<int>())}};
}

/// The record as the client reads it, its state as a JSON text.
Json record(const Player& player) {
    Json& saved = state(player);
    Json data{{"progress", saved.at("points")}, {"gotProgressAwards", saved.at("boxes")}};
    for (int day = 1; day <= kDays; ++day) {
        Json unfinished = Json::array();
        const Json& row = player.realm.table("config_sevenDayActivity").row(day);
        for (const char* tab : {"tab1", "tab2"})
            for (const int taskId : tasksOf(row, tab))
                if (taskState(player, taskId).at("status") != kClaimed)
                    unfinished.push_back(taskRecord(player, taskId));
        data["d" + std::to_string(day)] = {{"unfinished", unfinished},
                                           {"buyTime", saved.at("bought").value(std::to_string(day), 0)}};
    }
    return {{"uid", std::to_string(player.uid)}, {"data", jsonText(data)}};
}

Json getEvent(Call& call) {
    const Player player = call.player();
    return {{"userSevenDayActivity", record(player)},
            {"startTime", startOf(player)},
            {"evolveActData", evolveTracks(player)},
            {"breakShopData", breakShop::currentOffers(player)}};
}

void requireRunning(const Player& player) {
    require(dayOf(player) > 0, "The seven-day event is over.");
}

/// The day whose tabs list the task, or 0 for a task of no day of the event.
int dayListing(const Player& player, int taskId) {
    for (int day = 1; day <= kDays; ++day) {
        const Json& row = player.realm.table("config_sevenDayActivity").row(day);
        for (const char* tab : {"tab1", "tab2"})
            if (std::ranges::count(tasksOf(row, tab), taskId) > 0) return day;
    }
    return 0;
}

/// The claim's awards are nested one deeper than elsewhere: `data.awards.awards`.
Json claimTask(Call& call) {
    const Player player = call.player();
    requireRunning(player);
    const int taskId = call.integer("taskId");
    // Only the event's own tasks, of the days that have come: a task of the task screen is claimed there.
    const int day = dayListing(player, taskId);
    require(day > 0, "That task is not one of the event's.");
    require(day <= dayOf(player), "That day's tasks are not open yet.");
    Json& task = taskState(player, taskId);
    require(task.at("status") == kDone,
            task.at("status") == kClaimed ? "Already claimed." : "That task is not done yet.");
    task["status"] = kClaimed;
    Json& saved = state(player);
    saved["points"] = saved.at("points").get<int>() + kPointsPerTask;
    const Json& row = player.realm.table("config_task").row(taskId);
    return {{"awards", grant(player, parsed(row.at("awards")).get<std::vector<Award>>())}};
}

Json buyOffer(Call& call) {
    const Player player = call.player();
    requireRunning(player);
    const int day = call.integer("day");
    require(day >= 1 && day <= dayOf(player), "That day's offer is not open yet.");
    const Json offer = parsed(player.realm.table("config_sevenDayActivity").row(day).at("shop"));
    Json& bought = state(player)["bought"][std::to_string(day)];
    if (bought.is_null()) bought = 0;
    require(bought.get<int>() < offer.at("limit").get<int>(), "You have bought all of today's offers.");
    chargeDiamonds(player, offer.at("price"));
    bought = bought.get<int>() + 1;
    Json reply = grant(player, {offer.at("awards").at(0).get<Award>()});
    reply["userSevenDayActivity"] = record(player);
    return reply;
}

Json openBox(Call& call) {
    const Player player = call.player();
    requireRunning(player);
    const int threshold = call.integer("progress");
    require(threshold % kBoxStep == 0 && threshold / kBoxStep >= 1 && threshold / kBoxStep <= kBoxes, "No such box.");
    Json& saved = state(player);
    require(saved.at("points").get<int>() >= threshold, "Gather more points first.");
    for (const Json& opened : saved.at("boxes"))
        require(opened != threshold, "That box is open already.");
    const Json boxes = parsed(player.realm.table("config_sevenDayActivity").row(1).at("progressAwards"));
    saved["boxes"].push_back(threshold);
    Json reply = grant(player, boxes.at(std::size_t(threshold / kBoxStep - 1)).at("awards").get<std::vector<Award>>());
    reply["userSevenDayActivity"] = record(player);
    return reply;
}

void countProgress(Call& call) {
    const auto kind = kCountedActions.find(call.text("act"));
    if (kind == kCountedActions.end() || !call.player().exists()) return;
    // Only a won fight counts towards the fights to win.
    if (call.text("act") == "UserDungeon.finishFight" && call.integer("win", 0) != 1) return;
    Json& counts = state(call.player())["counts"];
    const std::string key = std::to_string(kind->second);
    counts[key] = counts.value(key, 0) + std::max(1, call.integer("times", 1));
}

const Registration registration({
    .name = "sevenDays",
    .actions = {{"UserSevenDayActivity.getUserSevenDayActivity", getEvent},
                {"UserSevenDayActivity.finisiSevenDayActivityTask", claimTask},
                {"UserSevenDayActivity.buyOneItem", buyOffer},
                {"UserSevenDayActivity.getProgressAward", openBox}},
    .afterAction = countProgress,
});

}  // namespace

int sevenDays::listedStatus(const Player& player, int taskId) {
    const int status = taskState(player, taskId).at("status");
    return status == kClaimed ? -1 : status == kDone ? 1 : 0;
}

}  // namespace velmora::server
