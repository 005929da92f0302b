// The expedition: a run through the rows of config_expedition, whose wounds last until a reset.

#include <algorithm>

#include "core/Text.h"
#include "game/Feature.h"
#include "player/Drops.h"

namespace velmora::server {
namespace {

// The "type" of a level that is fought. Levels of another type pay their award without a reported
// win.
constexpr int kFight = 1;
// Written over the count each day and not added to it, so an unused reset does not carry over.
constexpr int kResetsPerDay = 1;
constexpr int kResetGoldPerLevel = 300;

const std::vector<Json>& levelRows(const Realm& realm) {
    return realm.table("config_expedition").rows();
}

/// The monsters' levels follow the one that the player had when the run began.
Json levelFor(const Player& player, const Json& row) {
    // The "data" column is JSON text in itself, so it has to be parsed before its members can be
    // read.
    const Json plan = parsed(row.at("data"));
    // The award is copied into the saved run, and finishOneLevel pays from that copy, so a change
    // to the table reaches a player with the next run.
    Json level{{"type", plan.at("type")}, {"award", plan.at("award")}};
    if (plan.at("type") != kFight) return level;

    // "strength" is a percentage of the player's level, rounded down and never below 1: level 37
    // at strength 90 gives 3330 / 100 = 33, while level 1 gives 0 and is raised to 1.
    const std::string monsterLevel = std::to_string(std::max(1, player.level() * plan.at("strength").get<int>() / 100));
    std::string levels = monsterLevel;
    // The count starts at 1 because the first monster's level is already in the text. Three
    // monsters at level 33 give "33,33,33".
    for (std::size_t slot = 1; slot < split(plan.at("monsterId").get<std::string>(), ",").size(); ++slot)
        levels += "," + monsterLevel;
    level["udata"] = {{"monsterId", plan.at("monsterId")}, {"level", levels}};
    level["score"] = plan.at("score");
    return level;
}

// Replaces the levels and the whole "run" object, so wounds, enemies and "mp" go with the old run,
// while "times" and "historyPass" stay as they are.
void beginRun(const Player& player, Json& saved) {
    saved["lvs"] = Json::array();
    for (const Json& row : levelRows(player.realm))
        saved["lvs"].push_back(levelFor(player, row));
    saved["run"] = {{"currentLv", 0}, {"dieHeros", ""}};
}

// The state without the promise of a run: "lvs" and "run" may be missing. Code that must not begin
// a run for somebody reads this one, the rest goes through expedition().
Json& savedState(const Player& player) {
    return player.document("expedition", {{"times", kResetsPerDay}, {"historyPass", 0}});
}

/// The first run begins with the first visit.
Json& expedition(const Player& player) {
    Json& saved = savedState(player);
    if (!saved.contains("lvs")) beginRun(player, saved);
    return saved;
}

// The levels and the run travel as JSON text inside the record, the two counters as plain numbers.
Json record(const Player& player) {
    const Json& saved = expedition(player);
    return {{"uid", player.uid},
            {"times", saved.at("times")},
            {"historyPass", saved.at("historyPass")},
            {"data", jsonText(Json{{"lvs", saved.at("lvs")}})},
            {"tmpData", jsonText(saved.at("run"))}};
}

/// The client tells only of those who fought, so the entries of the others must stay.
std::string mergedWounds(const std::string& held, const std::string& reported) {
    // Entries are keyed by what stands before the first "_", and the reported ones come after the
    // held ones, so a new report replaces the old entry of the same unit. Held "3002_50,2003_10"
    // and reported "3002_20" give "2003_10,3002_20", in the order of the keys.
    std::map<std::string, std::string> entries;
    for (std::string entry : split(held + "," + reported, ",")) {
        std::erase(entry, ' ');
        // An empty held text leaves a blank entry before the comma, which must not become a unit
        // of its own.
        if (!entry.empty()) entries[entry.substr(0, entry.find('_'))] = entry;
    }
    std::string merged;
    for (const auto& [unit, entry] : entries)
        merged += (merged.empty() ? "" : ",") + entry;
    return merged;
}

Json getUserExpedition(Call& call) {
    return record(call.player());
}

Json resetUserExpedition(Call& call) {
    const Player player = call.player();
    Json& saved = expedition(player);
    // The count is lowered first and then judged: with one reset left it comes to 0 and passes,
    // and the next attempt comes to -1 and is refused.
    require(addTo(saved["times"], -1) >= 0, "The expedition cannot be reset again today.");
    // Read before beginRun, which sets the level back to 0.
    const int cleared = saved.at("run").at("currentLv");
    beginRun(player, saved);

    Json reply = record(player);
    // The gold pays for the levels cleared in the run that was given up: 5 levels bring 1500. With
    // none cleared the reply has no "del".
    if (cleared > 0)
        reply["del"] = grant(player, {{.id = item::kGold, .count = cleared * kResetGoldPerLevel}}).at("del");
    return reply;
}

Json finishOneLevel(Call& call) {
    const Player player = call.player();
    Json& saved = expedition(player);
    Json& run = saved.at("run");
    const int current = run.at("currentLv");
    // "currentLv" is the index of the next level to finish, so it equals the number of levels once
    // all are done.
    require(current < std::ssize(saved.at("lvs")), "The expedition is over.");
    const Json& level = saved.at("lvs").at(current);

    const bool isFight = level.at("type") == kFight;
    if (isFight) {
        // Wounds are kept whether the fight was won or lost, so a second try starts with them. The
        // state of the enemies is kept in the same way until a win removes it.
        run["dieHeros"] = mergedWounds(run.at("dieHeros"), call.text("dieHeros"));
        run["enemyHeros"] = call.text("enemyHeros");
        run["mp"] = call.integer("mp");
    }

    Json reply = Json::object();
    // A level that is no fight is finished by the call itself. A lost fight gives nothing and
    // leaves the player at the same level.
    if (!isFight || call.integer("win") == 1) {
        reply = grant(player, level.at("award").get<std::vector<Award>>());
        run.erase("enemyHeros");
        run["currentLv"] = current + 1;
        // The best number of levels cleared in any run. It can only rise, and a reset does not
        // touch it.
        saved["historyPass"] = std::max(saved.at("historyPass").get<int>(), current + 1);
    }
    // Built after the changes above, so that the client gets the new level and wounds.
    reply["userExpedition"] = record(player);
    return reply;
}

Json openTreasureMap(Call& call) {
    const Player player = call.player();
    // The constant holds the item and the number of pieces needed. The item's id also names the
    // drop that is rolled.
    const std::vector<int> price = toInts(player.realm.constant("openTreasureMap"));
    const int map = price.at(0), needed = price.at(1);
    require(countOfItem(player, map) >= needed, "Pieces of the treasure map are still missing.");
    chargeItem(player, map, needed);
    return grant(player, rollDrop(player.realm, map));
}

/// The players are counted into the table's made-up crowd, so that one alone has a chart to look at.
Json getExpeditionStatistics(Call& call) {
    const Player me = call.player();
    std::vector<int> crowd;
    for (const Json& row : levelRows(me.realm))
        crowd.push_back(parsed(row.at("data")).at("crowd"));

    const auto placeOf = [&](const Json& saved) {
        // A player who has finished the run stands one past the last level and is counted at the
        // last one.
        return std::min(saved.at("run").at("currentLv").get<std::size_t>(), crowd.size() - 1);
    };
    // This begins the caller's run if there is none yet. The loop below reads savedState instead
    // and passes over players without a run, so looking at the chart begins nobody else's.
    const std::size_t myLevel = placeOf(expedition(me));
    for (const Player& player : me.realm.players())
        if (const Json& saved = savedState(player); saved.contains("run")) ++crowd[placeOf(saved)];

    // Members go out sorted by name, so the names are of one length.
    Json list = Json::object();
    for (std::size_t level = 0; level < crowd.size(); ++level)
        list[(level < 10 ? "0" : "") + std::to_string(level)] = crowd[level];
    return {{"empty", false}, {"myLevel", myLevel}, {"list", list}};
}

// Goes through savedState, so that a new day does not begin a run for a player who has never
// visited.
void renewResets(const Player& player) {
    savedState(player)["times"] = kResetsPerDay;
}

const Registration registration({
    .name = "expedition",
    .actions = {{"UserExpedition.getUserExpedition", getUserExpedition},
                {"UserExpedition.resetUserExpedition", resetUserExpedition},
                {"UserExpedition.finishOneLevel", finishOneLevel},
                {"UserExpedition.openTreasureMap", openTreasureMap},
                {"UserExpedition.getExpeditionStatistics", getExpeditionStatistics}},
    .beginDay = renewResets,
});

}  // namespace
}  // namespace velmora::server
