// The gifts of the evolve activity.

#include "handlers/EvolveActivity.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/Refusal.h"
#include "game/Awards.h"
#include "game/Feature.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

constexpr int kDays = 7;

/// "grade", the evolve grade that brings the gifts, and "days", a list of award lists.
Json offer(const Realm& realm) {
    return Json::parse(realm.constant("evolveActivityAward"));
}

/// By hero type: "start", when the week began, and "claimed", the days taken.
Json& tracks(const Player& player) {
    return player.document("evolveGifts");
}

int dayOf(const Player& player, const Json& track) {
    return (player.realm.now() - track.at("start").get<int>()) / kSecondsPerDay;
}

/// The day that may be claimed now, if any.
std::optional<int> claimable(const Player& player, const Json& track) {
    const int day = dayOf(player, track);
    if (day < 0 || day >= kDays || holds(track.at("claimed"), day)) return std::nullopt;
    return day;
}

Json claim(Call& call) {
    const Player player = call.player();
    Json* track = tracks(player).contains(call.text("heroid")) ? &tracks(player)[call.text("heroid")] : nullptr;
    require(track != nullptr, "This gift is no longer offered.");
    const int day = call.integer("awardid");
    require(claimable(player, *track) == day, "This gift cannot be claimed today.");
    track->at("claimed").push_back(day);

    const Json gifts = offer(player.realm).at("days").at(day);
    Json reply = grant(player, gifts.get<std::vector<Award>>());
    reply["userEvolveActivity"] = evolveTracks(player);
    return reply;
}

/// A week that has ended is no longer shown.
void dropEndedWeeks(const Player& player) {
    Json& all = tracks(player);
    for (auto track = all.begin(); track != all.end();) {
        track = dayOf(player, *track) >= kDays ? all.erase(track) : std::next(track);
    }
}

/// A seasoned veteran has just evolved the first of the heroes at the gifts' grade, and its week has begun.
void seedVeteran(const Player& player) {
    if (!player.realm.transaction().world.seasonedVeterans) return;
    const int grade = offer(player.realm).at("grade");
    for (const Json& hero : heroes(player))
        if (hero.at("evolveLv") == grade) {
            tracks(player)[hero.at("heroType").dump()] = {{"start", player.realm.now()}, {"claimed", Json::array()}};
            return;
        }
}

/// For the tests: the week of gifts of the first hero at the gifts' grade begins now, none of its days claimed, as if
/// he had just reached it; the client hears of it when it next asks for the seven days.
void beginEvolveGifts(const Player& player) {
    const int grade = offer(player.realm).at("grade");
    for (const Json& hero : heroes(player))
        if (hero.at("evolveLv") == grade) {
            tracks(player)[hero.at("heroType").dump()] = {{"start", player.realm.now()}, {"claimed", Json::array()}};
            return;
        }
}

const Registration registration({
    .name = "evolveActivity",
    .actions = {{"UserEvolveActivity.getEvolveActAward", claim}},
    .seedVeteran = seedVeteran,
    .refresh = dropEndedWeeks,
    .controls = {{"beginEvolveGifts", beginEvolveGifts}},
});

}  // namespace

Json evolveTracks(const Player& player) {
    const Json days = offer(player.realm).at("days");
    Json shown = Json::object();
    for (const auto& [heroType, track] : tracks(player).items()) {
        const std::optional<int> today = claimable(player, track);
        std::vector<int> claimed;
        for (const Json& day : track.at("claimed"))
            claimed.push_back(day);
        shown[heroType] = Json{{"finishtime", track.at("start").get<int>() + kDays * kSecondsPerDay},
                               {"able", today ? std::to_string(*today) : std::string()},
                               {"finish", fmt::to_string(fmt::join(claimed, ","))},
                               {"config", days}};
    }
    return shown;
}

void offerEvolveGifts(Call& call, int heroType) {
    const Player player = call.player();
    const Json* hero = findHero(player, heroType);
    const std::string key = std::to_string(heroType);
    if (!hero || hero->at("evolveLv") != offer(player.realm).at("grade") || tracks(player).contains(key)) return;
    tracks(player)[key] = {{"start", player.realm.now()}, {"claimed", Json::array()}};
    call.sys["evolveActivity"] = true;
    call.sys["evolveActivityData"] = evolveTracks(player);
}

}  // namespace velmora::server
