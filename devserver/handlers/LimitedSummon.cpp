// The limited summon of a featured hero, activity 25: summons bought with diamonds, one or ten at a time, that earn
// points towards three chests. The event runs in rounds; each round's points and chests start afresh.

#include "game/Feature.h"
#include "handlers/ActivityData.h"
#include "handlers/HeroBreakShop.h"
#include "player/Drops.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

constexpr int kEvent = 25;
constexpr int kTenSummons = 10;
constexpr std::array kChests{"low", "mid", "hi"};
/// Shards of the featured hero that a summon of the hero itself gives where the hero is not given whole.
constexpr int kShardsForTheHero = 10;

Json settings(const Realm& realm) {
    return parsed(realm.table("config_activity").row(kEvent).at("data"));
}

bool isRunning(const Realm& realm, const Json& event) {
    return event.at("start") < realm.now() && realm.now() < event.at("end");
}

int roundOf(const Realm& realm, const Json& event) {
    return (realm.now() - event.at("start").get<int>()) / event.at("cycle").get<int>();
}

/// The player's points and chests of the round under way.
Json& progress(const Player& player, const Json& event) {
    Json& record = player.document("limitedSummon");
    const int round = roundOf(player.realm, event);
    if (record.value("round", -1) != round) record = {{"round", round}, {"jifen", 0}, {"step", 0}};
    return record;
}

Json eventRecord(const Player& player, const Json& event) {
    const Json& record = progress(player, event);
    const int round = record.at("round"), cycle = event.at("cycle");
    const int start = event.at("start").get<int>() + round * cycle;
    Json shown{{"week", std::to_string(round + 1)},
               {"jifen", record.at("jifen")},
               {"step", record.at("step")},
               {"openTime", start},
               {"closeTime", std::min(start + cycle, event.at("end").get<int>())},
               {"heroId", event.at("heroId")},
               {"img", event.at("img")}};
    // The offers and the chests come as JSON texts.
    for (const char* member : {"one", "ten", "low", "mid", "hi"})
        shown[member] = jsonText(event.at(member));
    return shown;
}

Json runningEvent(Call& call) {
    Json event = settings(call.realm());
    require(call.integer("activityId", kEvent) == kEvent && isRunning(call.realm(), event), "The event has ended.");
    return event;
}

Json getActivities(Call& call) {
    const Player player = call.player();
    const Json event = settings(player.realm);
    Json activities = activityData::entries(player);
    if (isRunning(player.realm, event)) activities[std::to_string(kEvent)] = eventRecord(player, event);
    return {{"activityData", jsonText(activities)}};
}

/// What the summons drew, in order, and how many times they drew the featured hero itself.
struct Draws {
    std::vector<Award> awards;
    int heroes = 0;
};

Draws summon(const Player& player, const Json& event, int times) {
    const Json& pool = event.at("pool");
    std::vector<int> weights;
    for (const Json& entry : pool)
        weights.push_back(entry.at("weight"));
    Draws draws;
    for (int time = 0; time < times; ++time) {
        const Json& drawn = pool.at(pickByWeight(player.realm, weights));
        if (drawn.contains("hero")) {
            ++draws.heroes;
            continue;
        }
        draws.awards.push_back(drawn.get<Award>());
    }
    return draws;
}

/// One summon for "one", ten for "ten".
Json buyHero(Call& call) {
    const Player player = call.player();
    const Json event = runningEvent(call);
    const std::string& key = call.text("key");
    require(key == "one" || key == "ten", "There is no such summon.");
    const Json& offer = event.at(key);
    chargeDiamonds(player, offer.at("price"));
    addTo(progress(player, event)["jifen"], offer.at("jifen"));

    Draws draws = summon(player, event, key == "ten" ? kTenSummons : 1);
    for (int hero = 0; hero < draws.heroes; ++hero)
        draws.awards.push_back({.id = event.at("heroId"), .count = kShardsForTheHero});
    return grant(player, draws.awards);
}

/// Opens the next chest of the round, once the points reach it. Points are not spent.
Json openChest(Call& call) {
    const Player player = call.player();
    const Json event = runningEvent(call);
    Json& record = progress(player, event);
    const int step = record.at("step");
    require(step < std::ssize(kChests), "Every chest of this round is open.");
    const Json& chest = event.at(kChests.at(std::size_t(step)));
    require(record.at("jifen") >= chest.at("jifen"), "Gather more points first.");
    record["step"] = step + 1;
    return grant(player, chest.at("awards").get<std::vector<Award>>());
}

/// The summon that the event's scripts start: type 1 is one summon and 2 ten. The featured hero may come whole, and
/// then with the offer of its break-through pack.
Json scriptedSummon(Call& call) {
    const Player player = call.player();
    const Json event = runningEvent(call);
    const bool isTen = call.integer("type") == 2;
    const Json& offer = event.at(isTen ? "ten" : "one");
    chargeDiamonds(player, offer.at("price"));
    addTo(progress(player, event)["jifen"], offer.at("jifen"));

    Draws draws = summon(player, event, isTen ? kTenSummons : 1);
    Json heroes = Json::array();
    const int featured = event.at("heroId");
    for (int hero = 0; hero < draws.heroes; ++hero) {
        if (findHero(player, featured)) {
            draws.awards.push_back({.id = featured, .count = kShardsForTheHero});
            continue;
        }
        giveHero(player, featured);
        heroes.push_back(heroRecord(player, heroByType(player, featured)));
        breakShop::offerFor(call, featured);
    }
    Json reply = grant(player, draws.awards);
    reply["heros"] = heroes;
    return reply;
}

const Registration registration({
    .name = "limitedSummon",
    .actions = {{"UserActivity.getUserActivity", getActivities},
                {"UserActivity.buyHero", buyHero},
                {"UserActivity.getAwardUseJiFen", openChest},
                {"UserActivity.doXianShiLottery", scriptedSummon}},
});

}  // namespace
}  // namespace velmora::server
