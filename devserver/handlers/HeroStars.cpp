// A hero's stars, which it may make up with star dust, and the player's talents.

#include <fmt/format.h>

#include <cmath>

#include "game/Feature.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

constexpr int kStepsPerStar = 10;
/// Stands in for any hero's shards, after the dust of the hero's rank and element.
constexpr int kUniversalDust = 146;
constexpr int kTalentPoint = 12;
constexpr int kAllTheWay = 1;

/// "s2", "s2.5"
std::string starKey(double stars) {
    return fmt::format("s{:g}", std::round(stars * kStepsPerStar) / kStepsPerStar);
}

/// What is spent on a step, in this order, as the star-up panel lists it.
std::vector<int> shardsFor(const Realm& realm, const Json& row) {
    std::vector<int> kinds{row.at("chipId").get<int>()};
    const Json recipes = Json::parse(realm.constant("normalCompose")).value("patch", Json::object());
    const std::string key = row.at("rank").dump() + "_" + row.at("attrType").dump();
    if (!recipes.contains(key)) return kinds;
    kinds.push_back(recipes.at(key).at("produceId"));
    kinds.push_back(kUniversalDust);
    return kinds;
}

Json addHeroStar(Call& call) {
    const Player player = call.player();
    Json& hero = heroByType(player, call.integer("heroId"));
    const Json& row = player.realm.table("config_hero").row(hero.at("heroType"));
    const Json steps = parsed(row.at("growth"));
    const double stars = hero.at("star");
    require(steps.contains(starKey(stars)), "It cannot be raised any further.");

    int short_ = steps.at(starKey(stars)).at("num");
    for (const int kind : shardsFor(player.realm, row)) {
        const int spent = std::min(short_, countOfItem(player, kind));
        if (spent > 0) chargeItem(player, kind, spent);
        short_ -= spent;
    }
    require(short_ == 0, "Not enough shards.");
    hero["star"] = (std::round(stars * kStepsPerStar) + 1) / kStepsPerStar;
    return heroRecord(player, hero);
}

/// Levels by talent id, and the points that the player has spent on them.
Json& talents(const Player& player) {
    Json& talents = player.document("talents");
    if (!talents.contains("levels")) talents["levels"] = Json::object();
    return talents;
}

int levelOf(const Json& levels, int talent) {
    return levels.value(std::to_string(talent), 0);
}

int totalOf(const Json& levels) {
    int total = 0;
    for (const Json& level : levels)
        total += level.get<int>();
    return total;
}

Json talentState(const Player& player) {
    const Json& levels = talents(player).at("levels");
    return {{"star", jsonText(levels)}, {"totalStar", totalOf(levels)}};
}

const Json& pageOf(const Realm& realm, int talent) {
    for (const Json& page : realm.table("config_star_group").rows())
        for (const int id : toInts(page.at("stars").get<std::string>()))
            if (id == talent) return page;
    throw Refusal("There is no such talent.");
}

void requireOpen(const Player& player, const Json& page, const Json& levels) {
    require(player.profile().at("level") >= page.at("needLevel"), "Reach a higher level first.");
    require(totalOf(levels) >= page.at("openPoint"), "Learn more talents on the earlier pages first.");
}

void requirePrerequisite(const Json& talent, const Json& levels) {
    const std::string needs = talent.at("preStar");
    if (needs.empty() || needs == "0") return;
    const std::vector<int> pair = toInts(needs, "_");
    require(levelOf(levels, pair.at(0)) >= pair.at(1), "Learn the talent that leads to it first.");
}

/// One level, or as many as the player's points pay for.
Json learnTalent(Call& call) {
    const Player player = call.player();
    const int id = call.integer("starId");
    const Json& talent = player.realm.table("config_star").row(id);
    const Json& page = pageOf(player.realm, id);
    Json& levels = talents(player)["levels"];
    requireOpen(player, page, levels);
    requirePrerequisite(talent, levels);

    const std::vector<int> costs = toInts(page.at("levelExp").get<std::string>());
    // A page may price fewer levels than a talent has; those cannot be learned.
    const int most = std::min(talent.at("maxL").get<int>(), int(costs.size()));
    int level = levelOf(levels, id);
    require(level < most, "That talent is at its highest level.");
    do {
        chargeItem(player, kTalentPoint, costs[std::size_t(level)]);
        ++level;
    } while (call.integer("totop", 0) == kAllTheWay && level < most &&
             countOfItem(player, kTalentPoint) >= costs[std::size_t(level)]);
    levels[std::to_string(id)] = level;
    return talentState(player);
}

/// Every level is given up, and the points spent on them come back.
Json resetTalents(Call& call) {
    const Player player = call.player();
    Json& levels = talents(player)["levels"];
    require(totalOf(levels) > 0, "No talent has been learned yet.");
    chargeDiamonds(player, toInt(player.realm.constant("starResetCost")));
    int refund = 0;
    for (const auto& [id, level] : levels.items()) {
        const std::vector<int> costs = toInts(pageOf(player.realm, toInt(id)).at("levelExp").get<std::string>());
        for (int step = 0; step < level.get<int>() && step < std::ssize(costs); ++step)
            refund += costs[std::size_t(step)];
    }
    levels = Json::object();
    grant(player, {{.id = kTalentPoint, .count = refund}});
    return talentState(player);
}

const Registration registration({
    .name = "heroStars",
    .actions = {{"UserHero.addStar", addHeroStar},
                {"UserStar.getUserStar", [](Call& call) { return talentState(call.player()); }},
                {"UserStar.levelUpOneStar", learnTalent},
                {"UserStar.resetAllStar", resetTalents}},
});

}  // namespace
}  // namespace velmora::server
