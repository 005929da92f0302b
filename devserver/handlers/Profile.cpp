// The profile: creating the player, the name, language, head and achievement shown, energy bought, the opening fight,
// line-up places, fight scores, the day's counters and the rating award.

#include <fmt/format.h>

#include "game/Feature.h"
#include "handlers/Names.h"

namespace velmora::server {
namespace {

// The starting amounts are put into the new profile by seedPlayer.
constexpr int kStartingGold = 2000, kStartingDiamonds = 50;
constexpr int kRatingDiamonds = 100;
// A place costs this price times the number of places the player will then have: the third costs
// 300, the fifth 500.
constexpr int kPositionPrice = 100, kMostPositions = 5;
constexpr int kHighestHeadIcon = 199;
/// The `config_achievement::type` of those that a level earns.
constexpr int kReachLevel = 1;

/// The client's counters record. Features that keep a counter in it write to the document "times".
Json& counters(const Player& player) {
    return player.document("times");
}

// The name has to pass usableName first and is then compared with that of each player in the
// realm. The match is exact, so "Ann" and "ann" count as two names. Creation and renaming both go
// through here.
const std::string& freeName(const Call& call) {
    const std::string& name = usableName(call);
    for (const Player& other : call.realm().players())
        require(other.profile().at("name") != name, "That name is taken.");
    return name;
}

std::string headIcon(const Call& call) {
    return std::to_string(call.count("headIcon", kHighestHeadIcon));
}

// Exactly these three codes are accepted, with upper and lower case as written; anything else is
// refused before it can reach a profile.
const std::string& language(const Call& call) {
    const std::string& code = call.text("language");
    require(code == "en_US" || code == "zh_CN" || code == "zh_TW", "That choice is not possible.");
    return code;
}

/// The language a new player reads. At creation the client names simplified Chinese for any Chinese system, so a
/// player on a traditional-Chinese one is known by the system that the client names beside it.
std::string creationLanguage(const Call& call) {
    const std::string& named = language(call);
    const bool traditional = call.has("systemLanguage") && call.text("systemLanguage") == "ChineseTraditional";
    // Only "zh_CN" is ever replaced: with "ChineseTraditional" beside it the result is "zh_TW",
    // while "en_US" on the same system stays "en_US".
    return named == "zh_CN" && traditional ? "zh_TW" : named;
}

Json createUser(Call& call) {
    const Player player = call.player();
    Json choices;
    for (const char* choice : {"sex", "skin", "hair", "face", "weapon"})
        choices[choice] = call.integer(choice);
    // The fields merged in after creation overwrite any of the same name that creation put into
    // the profile.
    player.create(freeName(call), choices);
    player.profile().update(
        {{"imei", call.text("imei")}, {"headIcon", headIcon(call)}, {"language", creationLanguage(call)}});
    return player.profile();
}

// Declared ahead because getUser calls it before its definition further down.
void awardAchievements(Call& call);

// The achievements that the last action earned are in the reply's side channel, which the client cannot apply before it
// has a profile; so the profile it loads must have them already.
Json getUser(Call& call) {
    awardAchievements(call);
    return call.player().profile();
}

Json changeName(Call& call) {
    const Player player = call.player();
    const std::vector<int> prices = toInts(player.realm.constant("changeNamePrices"));
    // The count before this rename is the index of its price. With three prices, the first rename
    // pays the first, the third pays the last, and so does every later one, as the index stops at
    // the end of the list. The list needs at least one price.
    const std::size_t earlierRenames = addTo(counters(player)["changeNameTime"], 1) - 1;
    player.profile()["name"] = freeName(call);
    chargeDiamonds(player, prices.at(std::min(earlierRenames, prices.size() - 1)));
    return {};
}

Json changeLanguage(Call& call) {
    call.player().profile()["language"] = language(call);
    return {};
}

Json changeHeadIcon(Call& call) {
    call.player().profile()["headIcon"] = headIcon(call);
    return {};
}

// The profile keeps the ids as one comma-separated text, which awardAchievements writes back in
// the same form.
std::vector<int> achievementsOf(const Player& player) {
    return toInts(player.profile().at("achievements").get<std::string>());
}

Json changeUseAchievement(Call& call) {
    const int id = call.integer("achievementId");
    require(std::ranges::count(achievementsOf(call.player()), id) > 0, "You have not earned that yet.");
    call.player().profile()["useAchievement"] = std::to_string(id);
    return {};
}

// The player's VIP level picks a row whose price list is also the daily limit. With three prices,
// the third purchase pays prices[2] and the fourth is refused. A player without a level is treated
// as level 0.
Json buyEnergy(Call& call) {
    const Player player = call.player();
    const int vipLevel = player.document("vip").value("level", 0);
    const Json prices = parsed(player.realm.table("config_vip").row(vipLevel).at("energy_buy_time"));
    const std::size_t purchase = addTo(player.profile()["todayEnergyBuyTime"], 1);
    // Has to come before the price is looked up, since a purchase past the end of the list has no
    // price.
    require(purchase <= prices.size(), "You cannot buy any more today.");
    chargeDiamonds(player, prices.at(purchase - 1));
    grant(player, {{.id = item::kEnergy, .count = toInt(player.realm.constant("energyPerPurchase"))}});
    return {};
}

Json finishOpeningFight(Call& call) {
    call.player().profile()["specialFT"] = 1;
    return {};
}

Json addOnePosition(Call& call) {
    // The new number is both tested and priced: a player with 5 places would reach 6 and is
    // refused.
    const int positions = addTo(call.player().profile()["currentPositionNum"], 1);
    require(positions <= kMostPositions, "It cannot be raised any further.");
    chargeDiamonds(call.player(), kPositionPrice * positions);
    return {{"currentPositionNum", positions}};
}

// Replaces the whole document, so any other member stored in "reportedPower" would be lost with
// the next report.
Json saveFightScore(Call& call) {
    call.player().document("reportedPower") = {{"score", call.integer("score")},
                                               {"allscore", call.integer("allscore")}};
    return {};
}

Json getCounters(Call& call) {
    return counters(call.player());
}

Json getRatingAward(Call& call) {
    const Player player = call.player();
    // Only the first claim brings the counter to exactly 1. It relies on seedPlayer starting it at
    // 0 and on beginDay leaving it alone.
    require(addTo(counters(player)["starTime"], 1) == 1, "You have taken that award already.");
    grant(player, {{.id = item::kDiamonds, .count = kRatingDiamonds}});
    return counters(player);
}

void seedPlayer(const Player& player) {
    player.profile().update({{"coin", kStartingGold}, {"rmb", kStartingDiamonds}, {"energy", fullEnergy(player)}});
    Json& record = counters(player);
    // The assignment replaces the whole record, so whatever was put into "times" before this hook
    // runs is gone.
    record = {
        {"uid", player.uid}, {"userLevelUpAwards", ""}, {"serverRankAward", ""}, {"userArenaLiBao", Json::object()}};
    for (const char* counter : {"todayBuyCoinTime", "starTime", "changeNameTime", "xianShiLiBao", "xianShiLiBao1",
                                "xianShiLiBao2", "yiyuanBought", "facebookLike", "firstRechargeAward"})
        record[counter] = 0;
}

// Only the counters with a daily limit go back to 0. The rename count and the rating award last
// for the player's whole life.
void beginDay(const Player& player) {
    player.profile()["todayEnergyBuyTime"] = 0;
    counters(player)["todayBuyCoinTime"] = 0;
}

// Energy comes back in whole intervals. At 300 seconds each, 1000 seconds earn 3, and the clock
// moves on by 900 so that the other 100 count towards the next one. If just 2 are missing, 2 are
// added but the clock still moves by 900. Energy above the full mark is left as it is. The
// interval must not be zero.
void regainEnergy(const Player& player) {
    Json& profile = player.profile();
    const int missing = fullEnergy(player) - profile.at("energy").get<int>();
    const int secondsEach = toInt(player.realm.constant("preEnergySeconds"));
    const int earned = (player.realm.now() - profile.at("lastEnergyTime").get<int>()) / secondsEach;
    if (missing <= 0 || earned <= 0) return;
    addTo(profile["energy"], std::min(earned, missing));
    addTo(profile["lastEnergyTime"], earned * secondsEach);
}

// Adds the id of each level achievement whose count the player's level has reached, and never
// removes one. Ids already held are skipped, so it can run repeatedly, after actions and from
// getUser, without listing any twice.
void awardAchievements(Call& call) {
    const Player player = call.player();
    std::vector<int> earned = achievementsOf(player);
    for (const Json& row : player.realm.table("config_achievement").rows()) {
        const int id = row.at("id");
        if (row.at("type") == kReachLevel && row.at("count") <= player.level() && std::ranges::count(earned, id) == 0)
            earned.push_back(id);
    }
    player.profile()["achievements"] = fmt::to_string(fmt::join(earned, ","));
}

const Registration registration({
    .name = "profile",
    .order = kProfileOrder,
    .actions = {{"User.getUser", getUser},
                {"User.changeName", changeName},
                {"User.changeLanguage", changeLanguage},
                {"User.changeHeadIcon", changeHeadIcon},
                {"User.changeUseAchievement", changeUseAchievement},
                {"User.buyEnergy", buyEnergy},
                {"User.finishSpecialFT", finishOpeningFight},
                {"User.addOnePosition", addOnePosition},
                {"User.saveFightScore", saveFightScore},
                {"UserTimes.getUserTimes", getCounters},
                {"UserTimes.getStarAppAward", getRatingAward}},
    .newcomerActions = {{"Create.createUser", createUser}},
    .seedPlayer = seedPlayer,
    .beginDay = beginDay,
    .refresh = regainEnergy,
    .afterAction = awardAchievements,
});

}  // namespace
}  // namespace velmora::server
