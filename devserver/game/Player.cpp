/*
 * Creates, refreshes and compares one player's save, which lies in the transaction as documents
 * keyed by realm, uid and name. Features fill and advance it through hooks that run in the order
 * of `Feature::all`. `changes` sets the present profile and stacks against the transaction's
 * originals, so a method only has to write to a document for the client to hear of it.
 */
#include "game/Player.h"

#include <fmt/format.h>

#include "core/Refusal.h"
#include "game/Feature.h"

namespace velmora::server {
namespace {

/// The client resets every field that a pushed profile lacks, so all are there from the start.
Json blankProfile() {
    Json profile;
    for (const char* number : {"coin", "rmb", "exp", "energy", "currentPositionNum", "arenaCT", "arenaBT", "specialFT",
                               "tutorialStep", "todayEnergyBuyTime", "areanLastFightTime", "firstLottery", "vipEndTime",
                               "yuekaleiji", "foreverYueKa", "juanxianZhi", "todayJuanXian"})
        profile[number] = 0;
    for (const char* text : {"imei", "sign", "language", "achievements", "useAchievement"})
        profile[text] = "";
    profile.update({{"level", 1}, {"headIcon", "1"}});
    return profile;
}

void runHooks(Feature::PlayerHook Feature::*hook, const Player& player) {
    for (const Feature* feature : Feature::all())
        if (feature->*hook) (feature->*hook)(player);
}

}  // namespace

void Player::create(const std::string& name, Json choices) const {
    require(!exists(), "You already have a character on this server.");
    const int now = realm.now();
    // From here on `exists` is true, so the hooks below find a player with a full profile.
    profile() = blankProfile();
    profile().update({{"uid", uid}, {"name", name}, {"ct", now}, {"lastLogin", now}, {"lastEnergyTime", now}});
    document("choices") = std::move(choices);
    realm.document("players", Json::array()).push_back(uid);
    runHooks(&Feature::seedPlayer, *this);
    refresh();
}

void Player::makeVeteran() const {
    runHooks(&Feature::seedVeteran, *this);
}

void Player::refresh() const {
    // The initial null equals no day, so the `refresh` at the end of `create` also begins a new
    // player's first day.
    Json& lastDay = document("lastDay", nullptr);
    if (lastDay != realm.today()) {
        lastDay = realm.today();
        runHooks(&Feature::beginDay, *this);
    }
    runHooks(&Feature::refresh, *this);
}

Json& Player::document(const std::string& name, Json initial) const {
    return realm.transaction().document(keyOf(name), std::move(initial));
}

Json Player::changes() const {
    Json sys = Json::object();
    const Json& oldProfile = realm.transaction().original(keyOf("user"));
    // Without an earlier profile there is nothing to compare, and looking up its `level` below
    // would throw.
    if (oldProfile.empty()) return sys;
    if (profile() != oldProfile) sys["user"] = profile();
    if (level() > oldProfile.at("level")) sys["levelUp"] = true;

    const Json& oldItems = realm.transaction().original(keyOf("items"), Json::array());
    // Stacks are compared as whole records: one that went from `num` 3 to 0 differs and is sent. A
    // stack erased from the list would go unreported, which is why emptied ones must stay.
    for (const Json& stack : items())
        if (std::find(oldItems.begin(), oldItems.end(), stack) == oldItems.end()) sys["userItems"].push_back(stack);
    return sys;
}

std::string Player::keyOf(const std::string& name) const {
    // For realm "a" and uid 10001, "items" becomes "a/10001/items".
    return fmt::format("{}/{}/{}", realm.id(), uid, name);
}

}  // namespace velmora::server
