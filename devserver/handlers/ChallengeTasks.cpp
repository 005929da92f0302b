// The chains of challenge tasks. Each task is reached at a player level (its `condition`, "level_N"); the first task
// of a chain not yet reached is under way, the rest are not open. A claim gives the task's awards, which reach the
// client through the side channel.

#include "game/Feature.h"

namespace velmora::server {
namespace {

enum State { kNotOpen = 1, kUnderWay = 2, kDone = 3, kClaimed = 4 };

int levelNeeded(const Json& row) {
    const std::string condition = row.at("condition");
    return std::stoi(condition.substr(condition.find('_') + 1));
}

Json& claimed(const Player& player) {
    return player.list("claimedChallenges");
}

bool isClaimed(const Player& player, int id) {
    for (const Json& each : claimed(player))
        if (each == id) return true;
    return false;
}

/// Every record, chain by chain in the table's order.
Json records(const Player& player) {
    Json all = Json::array();
    std::map<int, bool> underWay;
    for (const Json& row : player.realm.table("config_challenge_task").rows()) {
        const int id = row.at("id"), type = row.at("type"), need = levelNeeded(row);
        int state = kNotOpen;
        if (isClaimed(player, id))
            state = kClaimed;
        else if (player.level() >= need)
            state = kDone;
        else if (!underWay[type])
            state = kUnderWay, underWay[type] = true;
        all.push_back({{"i", id}, {"s", state}, {"p", std::min(player.level(), need)}, {"max", need}});
    }
    return all;
}

Json getChallenges(Call& call) {
    return {{"challenge_task", jsonText(records(call.player()))}};
}

Json claim(Call& call) {
    const Player player = call.player();
    const int id = call.integer("taskId");
    const Json& row = player.realm.table("config_challenge_task").row(id);
    require(!isClaimed(player, id), "Already claimed.");
    require(player.level() >= levelNeeded(row), "That task is not finished yet.");
    claimed(player).push_back(id);
    Json reply = grant(player, parsed(row.at("award")).get<std::vector<Award>>());
    Json changed = Json::array();
    for (const Json& record : records(player))
        if (record.at("i") == id) changed.push_back(record);
    reply["challenge_task"] = jsonText(changed);
    return reply;
}

const Registration registration({
    .name = "challengeTasks",
    .actions = {{"UserChallengeTask.getUserChallengeTask", getChallenges},
                {"UserChallengeTask.getOneChallengeTaskAward", claim}},
});

}  // namespace
}  // namespace velmora::server
