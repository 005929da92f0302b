// The combined rankings: players by power, level, campaign, tower, arena and heroes, and guilds; and the rewards of
// reaching a ranking's thresholds, each taken once.

#include <fmt/format.h>

#include <algorithm>

#include "core/Text.h"
#include "game/Feature.h"
#include "handlers/Arena.h"
#include "handlers/Guild.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

enum Kind { kPower = 1, kLevel = 2, kStage = 11, kHardStage = 12, kTower = 21, kGuild = 31, kArena = 32, kHeroes = 41 };
constexpr std::size_t kListed = 20;

/// As the tower keeps it, so that reading it leaves it whole.
Json& towerOf(const Player& player) {
    return player.document("tower", {{"resetsToday", 0}, {"clears", 0}, {"bestFloor", 1}});
}

int powerOf(const Player& player) {
    int total = roleRecord(player, mainRole(player)).value("score", 0);
    for (const Json& hero : heroRecords(player))
        total += hero.value("score", 0);
    return total;
}

/// The campaign keeps its progress as the stage that opens next: one past the last stage cleared, or four past the
/// last hard stage cleared.
constexpr int kStageStep = 1, kHardStageStep = 4;

/// What a ranking of that kind counts of a player: the last stage cleared counts one more than its id, the last hard
/// stage four more, and the best floor of the tower one more.
int valueOf(const Player& player, int kind) {
    switch (kind) {
        case kPower: return powerOf(player);
        case kLevel: return player.profile().at("level");
        case kStage: return player.document("campaign").value("dungeon", 0);
        case kHardStage: return player.document("campaign").value("dungeon_hard", 0);
        case kTower: return towerOf(player).value("bestFloor", 0) + 1;
        case kArena: return player.document("arena").value("score", 0);
        case kHeroes: return int(heroes(player).size());
        default: return 0;
    }
}

Json playerEntries(const Realm& realm, int kind) {
    std::vector<std::pair<int, Player>> ranked;
    for (const Player& player : realm.players())
        if (player.exists()) ranked.emplace_back(valueOf(player, kind), player);
    std::ranges::stable_sort(ranked, std::greater{}, &std::pair<int, Player>::first);
    Json entries = Json::array();
    for (const auto& [value, player] : ranked) {
        if (entries.size() == kListed) break;
        const Json& profile = player.profile();
        entries.push_back({{"info",
                            {{"uid", player.uid},
                             {"rank", int(entries.size()) + 1},
                             {"name", profile.at("name")},
                             {"level", profile.at("level")},
                             {"headIcon", profile.at("headIcon")},
                             {"sex", player.choices().value("sex", 1)}}},
                           {"v", value}});
    }
    return entries;
}

/// As the guild counts a member: by the power the client last reported, else by the kit.
int memberPowerOf(const Player& player) {
    const int reported = player.document("reportedPower").value("score", 0);
    return reported > 0 ? reported : powerOf(player);
}

/// The realm's guilds, by their members' power together.
Json guildEntries(const Realm& realm) {
    struct Standing {
        guild::Summary summary;
        int power = 0;
    };
    std::vector<Standing> standings;
    for (guild::Summary& summary : guild::summaries(realm)) {
        int power = 0;
        for (const Player& member : summary.members)
            power += memberPowerOf(member);
        standings.push_back({std::move(summary), power});
    }
    std::ranges::stable_sort(standings, [](const Standing& a, const Standing& b) { return a.power > b.power; });
    Json entries = Json::array();
    for (const Standing& standing : standings) {
        if (entries.size() == kListed) break;
        entries.push_back({{"info",
                            {{"gid", standing.summary.gid},
                             {"rank", int(entries.size()) + 1},
                             {"name", standing.summary.name},
                             {"level", standing.summary.level},
                             {"icon", standing.summary.icon}}},
                           {"v", standing.power}});
    }
    return entries;
}

Json entriesOf(const Realm& realm, int kind) {
    return kind == kGuild ? guildEntries(realm) : playerEntries(realm, kind);
}

std::vector<int> claimed(const Player& player) {
    return toInts(player.document("times").value("serverRankAward", ""));
}

/// The rows of that kind whose threshold the player has reached and whose reward is not yet taken.
Json claimable(const Player& player, int kind) {
    Json ids = Json::array();
    const std::vector<int> taken = claimed(player);
    for (const Json& row : player.realm.table("config_rank_award").rows()) {
        if (row.at("type") != kind || std::ranges::count(taken, row.at("id").get<int>()) > 0) continue;
        // A stage's reward names the stage itself, which the ranked value passes by its step.
        const int step = kind == kStage ? kStageStep : kind == kHardStage ? kHardStageStep : 0;
        if (kind != kGuild && valueOf(player, kind) - step >= row.at("value").get<int>()) ids.push_back(row.at("id"));
    }
    return ids;
}

Json getRank(Call& call) {
    // The arena's rivals stand in every ranking.
    arena::ladder(call.realm());
    const int kind = call.integer("type");
    call.sys["canGetAward"] = claimable(call.player(), kind);
    Json entries = entriesOf(call.realm(), kind);
    // The guilds that the realm starts with go by the names of the reader's language.
    if (kind == kGuild)
        for (Json& entry : entries)
            entry["info"]["name"] = call.inLanguage(entry["info"]["name"]);
    return entries;
}

Json getRankAward(Call& call) {
    const Player player = call.player();
    const Json& row = call.realm().table("config_rank_award").row(call.integer("id"));
    const Json open = claimable(player, row.at("type"));
    require(std::ranges::find(open, row.at("id")) != open.end(), "That reward cannot be taken.");
    Json& times = player.document("times");
    const std::string before = times.value("serverRankAward", "");
    times["serverRankAward"] = before + (before.empty() ? "" : ",") + row.at("id").dump();
    std::vector<Award> awards;
    for (const Json& entry : parsed(row.at("award")))
        awards.push_back(entry.get<Award>());
    Json reply = grant(player, awards);
    reply["userTimes"] = times;
    return reply;
}

const Registration registration({
    .name = "rankings",
    .actions = {{"UserRank.getRank", getRank}, {"UserRank.getRankAward", getRankAward}},
});

}  // namespace
}  // namespace velmora::server
