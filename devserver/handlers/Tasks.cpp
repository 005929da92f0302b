// The daily and growth tasks. A task is done by what the player does elsewhere: the actions below count for the tasks
// of their kind, and a stage task is done once the campaign has passed its stage. The reply to any action that finishes
// a task says so in its side channel, and the client fetches the list again; the task actions themselves never do.

#include "game/Feature.h"
#include "handlers/SevenDays.h"

namespace velmora::server {
namespace {

enum class Tab { Daily = 0, Growth = 1 };

/// What a task counts, its `eventType`.
namespace event {
constexpr int kMeal = 0, kArena = 1, kStages = 3, kSummons = 7, kStage = 8, kTrial = 12, kHeroes = 29, kExpedition = 46,
              kBreakThrough = 47, kTower = 48;
}  // namespace event

/// The actions that count one step of a kind of task.
const std::map<std::string, int>& countedActions() {
    static const std::map<std::string, int> actions{
        {"Arena.commitChallengeResult", event::kArena},
        {"UserLottery.doLottery", event::kSummons},
        {"UserHero.levelUp", event::kHeroes},
        {"UserExpedition.finishOneLevel", event::kExpedition},
        {"UserRole.breakThrough", event::kBreakThrough},
        {"UserBabel.finishBabelFloor", event::kTower},
    };
    return actions;
}

enum class Status { Claimed = -1, Open = 0, Done = 1 };

/// "progress" and "announced" by task id, and "claimed", a list of ids.
Json& tasks(const Player& player) {
    Json& saved = player.document("tasks");
    for (const char* member : {"progress", "announced"})
        if (!saved.contains(member)) saved[member] = Json::object();
    if (!saved.contains("claimed")) saved["claimed"] = Json::array();
    return saved;
}

int hourOf(const Realm& realm) {
    return (realm.now() + kTimeZone) % kSecondsPerDay / 3600;
}

bool isTrialWon(const Player& player, int chapterId) {
    const Json* chapter = player.realm.table("config_chapter").find(chapterId);
    const Json& passed = player.document("campaign").value("activitiesPassed", Json::array());
    if (!chapter) return false;
    return std::ranges::any_of(toInts(chapter->at("dungeon").get<std::string>()),
                               [&](int stage) { return holds(passed, stage); });
}

/// How far the task has come, towards its `needCount`, or to 1 for the tasks of one deed.
int progressOf(const Player& player, const Json& row) {
    const int event = row.at("eventType");
    const int need = toInt(row.at("needCount").get<std::string>());
    if (event == event::kStage) return player.document("campaign").value("dungeon", 0) > need ? 1 : 0;
    if (event == event::kTrial) return isTrialWon(player, need) ? 1 : 0;
    return tasks(player).at("progress").value(row.at("id").dump(), 0);
}

int targetOf(const Json& row) {
    const int event = row.at("eventType");
    if (event == event::kStage || event == event::kTrial) return 1;
    return toInt(row.at("needCount").get<std::string>());
}

bool isMeal(const Json& row) {
    return row.at("eventType") == event::kMeal;
}

/// A meal is served from the hour of its `needCount` until the day ends.
bool isServed(const Player& player, const Json& row) {
    return hourOf(player.realm) >= toInt(row.at("needCount").get<std::string>());
}

Status statusOf(const Player& player, const Json& row) {
    // The seven-day event keeps its own tasks; the list reports them as the event has them.
    if (row.at("tab") == sevenDays::kTab) return Status(sevenDays::listedStatus(player, row.at("id")));
    if (holds(tasks(player).at("claimed"), row.at("id"))) return Status::Claimed;
    if (isMeal(row)) return isServed(player, row) ? Status::Done : Status::Open;
    return progressOf(player, row) >= targetOf(row) ? Status::Done : Status::Open;
}

Json taskList(const Player& player) {
    Json list = Json::array();
    for (const Json& row : player.realm.table("config_task").rows()) {
        const int event = row.at("eventType");
        list.push_back({{"uid", player.uid},
                        {"taskId", row.at("id")},
                        {"progress", event == event::kMeal ? 0 : std::min(progressOf(player, row), targetOf(row))},
                        {"finishTime", 0},
                        {"status", int(statusOf(player, row))}});
    }
    return list;
}

Json getUserTasks(Call& call) {
    return taskList(call.player());
}

Json finishTask(Call& call) {
    const Player player = call.player();
    const Json& row = player.realm.table("config_task").row(call.integer("taskId"));
    require(row.at("tab") != sevenDays::kTab, "Claim this task in the seven-day event.");
    const Status status = statusOf(player, row);
    require(status != Status::Claimed, "This award has been claimed.");
    require(status == Status::Done, isMeal(row) ? "It is not time to eat yet." : "This task is not done yet.");

    tasks(player)["claimed"].push_back(row.at("id"));
    const Json awards = grant(player, parsed(row.at("awards")).get<std::vector<Award>>());
    return {{"awards", awards}, {"newTask", taskList(player)}};
}

bool isTaskAction(const std::string& action) {
    return action.starts_with("UserTask.") || action.starts_with("UserChallengeTask.");
}

/// Counts the action, and tells the client of every task that it finished.
void advanceTasks(Call& call) {
    const std::string& action = call.text("act");
    if (isTaskAction(action)) return;
    const Player player = call.player();
    Json& saved = tasks(player);
    const auto counted = countedActions().find(action);
    const bool wonStage = action == "UserDungeon.finishFight" && call.integer("win", 0) == 1;
    const int event = counted != countedActions().end() ? counted->second : wonStage ? event::kStages : -1;

    for (const Json& row : player.realm.table("config_task").rows()) {
        const std::string id = row.at("id").dump();
        if (row.at("eventType") == event) addTo(saved["progress"][id], 1);
        if (statusOf(player, row) != Status::Done || saved.at("announced").value(id, false)) continue;
        saved["announced"][id] = true;
        call.sys["task"] = true;
    }
}

/// A veteran has eaten today's meals, and what it has done already is not news.
void settleVeteran(const Player& player) {
    Json& saved = tasks(player);
    for (const Json& row : player.realm.table("config_task").rows()) {
        if (isMeal(row)) saved["claimed"].push_back(row.at("id"));
        if (statusOf(player, row) == Status::Done) saved["announced"][row.at("id").dump()] = true;
    }
}

/// The daily tasks and the meals start afresh.
void beginDay(const Player& player) {
    Json& saved = tasks(player);
    for (const Json& row : player.realm.table("config_task").rows()) {
        if (row.at("tab") != int(Tab::Daily) && !isMeal(row)) continue;
        const std::string id = row.at("id").dump();
        saved["progress"].erase(id);
        saved["announced"].erase(id);
        eraseAll(saved["claimed"], row.at("id"));
    }
}

const Registration registration({
    .name = "tasks",
    .actions = {{"UserTask.getUserTasks", getUserTasks}, {"UserTask.finishTask", finishTask}},
    .seedVeteran = settleVeteran,
    .beginDay = beginDay,
    .afterAction = advanceTasks,
});

}  // namespace
}  // namespace velmora::server
