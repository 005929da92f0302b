// The ranking arena: rivals with whole kits, challenges fought by the client, their records and their replays.

#include "handlers/Arena.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Text.h"
#include "game/Feature.h"
#include "handlers/Guild.h"
#include "player/Equipment.h"
#include "player/Fighter.h"
#include "player/Heroes.h"
#include "player/Runes.h"

namespace velmora::server {
namespace {

constexpr int kDailyChallenges = 5, kOffered = 5, kTopThree = 3, kListed = 20, kRefreshPause = 300;
constexpr int kWinHonour = 20, kLossHonour = 5, kMostRecords = 20;
constexpr int kStartingTokens = 600, kWinTokens = 10, kLossTokens = 3;
/// The campaign's first stage, its first hard stage, and the distance between hard stages.
constexpr int kFirstStage = 1011, kFirstHardStage = 2014, kHardStep = 4;

struct Rival {
    const char* name;
    int sex, level, score;
    // Up to three hero types. Slots not filled in are 0, as in Petra's list, which becomes {1002,
    // 0, 0}, and createRival skips them.
    std::array<int, 3> heroes;
    /// The signature on their card, in English; data/messages has it in the other languages.
    const char* sign = "";
    /// The skin, hair and face of their figure, so that no two rivals look alike; 0 is the first that suits.
    std::array<int, 3> look{};
};
// Read when ladder finds no rivals stored for the realm, so a change here does not reach a realm
// that already has them.
constexpr std::array kRivals{
    Rival{"Valdric", 1, 58, 3600, {3013, 3006, 2009}, "The top spot is mine. Come and take it.", {2, 13, 33}},
    Rival{"Seraphine", 2, 54, 3150, {3003, 2005, 1008}, "Healers win long fights.", {1, 23, 32}},
    Rival{"Osric", 1, 50, 2600, {3007, 2001, 1002}, "Speed first, questions later.", {3, 12, 32}},
    Rival{"Lunete", 2, 46, 2150, {3002, 2003, 1005}, "Collecting every hero, one shard at a time.", {2, 22, 31}},
    Rival{"Bertram", 1, 40, 1600, {3006, 2001, 1005}, "Back after a long break.", {1, 11, 33}},
    Rival{"Ysolde", 2, 34, 1150, {3003, 2009, 1002}, "Mind the elements!", {3, 21, 33}},
    Rival{"Hamund", 1, 26, 700, {2005, 1008}, "Still learning.", {2, 12, 31}},
    Rival{"Petra", 2, 18, 250, {1002}, "New here. Be gentle!", {3, 23, 31}}};

// Fills in what is missing, so that callers can use at(). It also makes the arena document
// non-empty, which is how ladder tells who takes part: calling this for a player puts them on the
// ladder.
Json& standing(const Player& player) {
    Json& arena = player.document("arena");
    for (const char* number : {"score", "win", "rank"})
        if (!arena.contains(number)) arena[number] = 0;
    if (!arena.contains("records")) arena["records"] = Json::array();
    if (!arena.contains("beaten")) arena["beaten"] = Json::object();
    return arena;
}

// Strength and progress follow from the rival's level. At level 58: head icon 1 + 58 % 3 = 2,
// grade 5, heroes at level 56, campaign stage 1011 + 3 = 1014, hard stage 2014 + 4 * 2 = 2022 and
// best floor 11.
Player createRival(const Realm& realm, const Rival& rival) {
    const Player player = realm.reservePlayer();
    Json choices{{"sex", rival.sex}};
    for (std::size_t part = 0; part < rival.look.size(); ++part)
        if (rival.look[part] != 0) choices[std::array{"skin", "hair", "face"}[part]] = rival.look[part];
    player.create(rival.name, choices);
    player.profile()["level"] = rival.level;
    player.profile()["headIcon"] = std::to_string(1 + rival.level % 3);
    player.profile()["sign"] = rival.sign;
    const int grade = rival.level / 10;
    Fighter::mainCharacter(player).skipTo(rival.level, grade, 3);
    // Two lists grown in step, one entry per hero, each closed by a last entry below. A rival with
    // hero 1002 alone gets "1002,-1;40,40".
    std::string types, firstSkills;
    for (const int type : rival.heroes) {
        if (type == 0) continue;
        giveHero(player, type);
        Fighter::hero(player, type).skipTo(rival.level - 2, grade, 3);
        types += std::to_string(type) + ",";
        firstSkills += "40,";
    }
    player.document("defences")["arena"] = types + "-1;" + firstSkills + "40";
    standing(player)["score"] = rival.score;
    // How far they came elsewhere, for the combined rankings.
    player.document("campaign")["dungeon"] = kFirstStage + rival.level / 15;
    player.document("campaign")["dungeon_hard"] = kFirstHardStage + kHardStep * (rival.level / 20);
    player.document("tower", {{"resetsToday", 0}, {"clears", 0}})["bestFloor"] = rival.level / 5;
    return player;
}

/// Everybody who has fought, and the rivals, best first.
std::vector<Player> ladder(const Realm& realm) {
    // The rivals are created the first time the ladder is asked for; their uids in this realm
    // document keep later calls from creating them again.
    Json& rivals = realm.document("arenaRivals", Json::array());
    if (rivals.empty()) {
        std::vector<Player> arrived;
        for (const Rival& rival : kRivals) {
            arrived.push_back(createRival(realm, rival));
            rivals.push_back(arrived.back().uid);
        }
        guild::recruit(realm, arrived);
    }
    std::vector<Player> players;
    for (const Player& player : realm.players())
        if (player.exists() && !player.document("arena").empty()) players.push_back(player);
    // The sort is stable, so equal scores keep the order of realm.players(). Places are not
    // shared: scores 3600, 3150 and 3150 get ranks 1, 2 and 3. The ranks are stored, so the arena
    // gifts and rankRecord see the place from the latest call.
    std::ranges::stable_sort(players, std::greater{},
                             [](const Player& player) { return standing(player).at("score").get<int>(); });
    for (std::size_t place = 0; place < players.size(); ++place)
        standing(players[place])["rank"] = int(place) + 1;
    return players;
}

/// The class of the main character's weapon; 0 without one.
int weaponClass(const Player& player) {
    // "equipWeapon" holds the id of an owned piece, not its type: the piece gives the equipType,
    // and that row of config_equip gives the class. A row without "detailType" also yields 0.
    const Json& weapon = mainRole(player).value("equipWeapon", Json(0));
    if (weapon == 0) return 0;
    return player.realm.table("config_equip").row(pieceById(player, weapon).at("equipType")).value("detailType", 0);
}

/// Of the main character's record and the heroes' records.
int fightScore(const Json& role, const Json& heroes) {
    int total = role.value("score", 0);
    for (const Json& hero : heroes)
        total += hero.value("score", 0);
    return total;
}

Json profileOf(const Player& player, const Json& role, const Json& heroes) {
    const Json& profile = player.profile();
    return {{"uid", player.uid},
            {"name", profile.at("name")},
            {"level", profile.at("level")},
            {"headIcon", profile.at("headIcon")},
            {"fightScore", fightScore(role, heroes)}};
}

/// What a fight against them is built from.
Json rankRecord(const Player& player, const Player* challenger = nullptr) {
    const Json& arena = standing(player);
    const std::string key = std::to_string(player.uid);
    // 0 for a target not fought yet, 1 for one beaten and 2 for one lost to, as commitResult
    // writes it. Without a challenger it is 0.
    const int wined = challenger ? standing(*challenger).at("beaten").value(key, 0) : 0;
    Json role = roleRecord(player, mainRole(player)), heroes = heroRecords(player);
    // Has to be built before role and heroes are moved from below, since it sums their scores.
    Json userInfo = profileOf(player, role, heroes);
    return {{"id", player.uid},
            {"score", arena.at("score")},
            {"rank", arena.at("rank")},
            {"win", arena.at("win")},
            {"expectScore", kWinHonour},
            {"first", 1},
            {"lastWeekId", arena.value("lastWeekId", 0)},
            {"defence", player.document("defences").value("arena", "")},
            {"wined", wined},
            {"userInfo", std::move(userInfo)},
            {"roles", Json::array({std::move(role)})},
            {"equips", pieces(player)},
            {"skills", roleSkills(player)},
            {"heros", std::move(heroes)},
            {"runes", jsonText(runes(player))}};
}

Json getChallengeList(Call& call) {
    const Player player = call.player();
    // Called for its effect: a newcomer must have an arena document before ladder collects the
    // players, or they would get no rank in this reply.
    standing(player);
    const std::vector<Player> players = ladder(call.realm());
    Json& arena = standing(player);
    // The stamp feeds "nextRefreshTime" alone. The offered players are worked out afresh on each
    // call, also within the 300 seconds.
    if (!arena.contains("drawnAt") || call.realm().now() >= arena.at("drawnAt").get<int>() + kRefreshPause)
        arena["drawnAt"] = call.realm().now();
    // Those nearest in score, from the top down.
    std::vector<Player> others;
    for (const Player& other : players)
        if (other.uid != player.uid) others.push_back(other);
    const int own = arena.at("score");
    // This sort finds the nearest, the second one puts them back in ladder order. Among the
    // starting rivals, an own score of 2000 picks Lunete (150 away), Bertram (400), Osric (600),
    // Ysolde (850) and Seraphine (1150), shown as Seraphine, Osric, Lunete, Bertram, Ysolde.
    std::ranges::stable_sort(
        others, {}, [own](const Player& other) { return std::abs(standing(other).at("score").get<int>() - own); });
    if (others.size() > std::size_t(kOffered)) others.erase(others.begin() + kOffered, others.end());
    std::ranges::stable_sort(others, std::greater{},
                             [](const Player& other) { return standing(other).at("score").get<int>(); });
    Json offered = Json::array();
    for (const Player& other : others)
        offered.push_back(rankRecord(other, &player));
    return {{"challengeList", offered},
            {"myrank", rankRecord(player)},
            {"nextRefreshTime", arena.at("drawnAt").get<int>() + kRefreshPause}};
}

Json getFirstThree(Call& call) {
    Json top = Json::array();
    for (const Player& player : ladder(call.realm())) {
        if (top.size() == kTopThree) break;
        top.push_back({{"uid", player.uid},
                       {"name", player.profile().at("name")},
                       {"firstRole", roleRecord(player, mainRole(player))},
                       {"equips", pieces(player)}});
    }
    return top;
}

// Starting does not use up a challenge: "arenaCT" goes down when the result comes in. One token
// and one target are kept, so starting again replaces the earlier fight, whose result is then
// refused.
Json startChallenge(Call& call) {
    const Player player = call.player();
    require(player.profile().at("arenaCT").get<int>() > 0, "No challenges are left today.");
    const int rested = call.realm().now() - player.profile().value("areanLastFightTime", 0);
    require(rested >= toInt(call.realm().constant("areanFightDel")), "Rest a little before the next challenge.");
    const Player target = call.realm().player(call.integer("targetId"));
    require(target.exists() && target.uid != player.uid, "That player cannot be challenged.");
    const std::string token = fmt::format("{}-{}-{}", player.uid, target.uid, player.newRecordId());
    standing(player)["token"] = token;
    standing(player)["target"] = target.uid;
    return token;
}

/// The head's number, which a woman's lifts by 100.
int headOf(const Player& player) {
    // Head 2 becomes 102 for a woman; one already at 100 or more is left as it is, so the shift is
    // not added twice.
    const int head = std::stoi(player.profile().at("headIcon").get<std::string>());
    return head < 100 && player.choices().value("sex", 1) == 2 ? head + 100 : head;
}

Json commitResult(Call& call) {
    const Player player = call.player();
    Json& arena = standing(player);
    // With no fight started, the missing token reads as empty and would match an empty "kord"; the
    // second test rules that out.
    require(arena.value("token", "") == call.text("kord") && !call.text("kord").empty(), "That fight was not started.");
    require(!call.text("fightlog").empty(), "The fight's record is missing.");
    const Player target = call.realm().player(arena.at("target").get<int>());
    require(call.integer("targetId") == target.uid, "That is not the player who was challenged.");
    // From here on the fight counts, and a second commit of it is refused. The checks above come
    // first, so a call they refuse leaves the token in place for another try.
    arena.erase("token");
    const bool won = call.integer("result") == 1;
    if (won) grant(player, {{.id = item::kDiamonds, .count = std::stoi(call.realm().constant("arenaWinDiamod"))}});

    // Fields: the kind, the record, the challenger, the defender, the time, the result and both heads.
    const std::string name = fmt::format("arena_{}_{}_{}_{}_{}_{}_{}", player.newRecordId(), player.uid, target.uid,
                                         call.realm().now(), won ? 1 : 0, headOf(player), headOf(target));
    call.realm().document("arenaLogs")[name] = call.text("fightlog");
    const int change = won ? kWinHonour : -kLossHonour;
    // The score does not fall below 0: a loss at 3 leaves 0, though the records still show a
    // change of 5. The target's score is not touched.
    arena["score"] = std::max(0, arena.at("score").get<int>() + change);
    if (won) arena["win"] = arena.at("win").get<int>() + 1;
    arena["coin"] = arena.value("coin", 0) + (won ? kWinTokens : kLossTokens);
    arena["beaten"][std::to_string(target.uid)] = won ? 1 : 2;
    Json& profile = player.profile();
    profile["arenaCT"] = profile.at("arenaCT").get<int>() - 1;
    profile["areanLastFightTime"] = call.realm().now();

    const std::string playerName = profile.at("name"), targetName = target.profile().at("name");
    // Both lists get the same text, told from the challenger's side: "won" in the target's list
    // also means that the challenger won. New records go to the front, so past 20 the oldest, at
    // the back, is dropped.
    const auto file = [&](const Player& owner, const std::string& who, const std::string& other) {
        Json& records = standing(owner)["records"];
        const Json record{{"name", who},
                          {"msg", won ? "won" : "lost"},
                          {"fightlog", name},
                          {"targetName", other},
                          {"score", std::abs(change)}};
        records.insert(records.begin(), record);
        if (records.size() > kMostRecords) records.erase(records.end() - 1);
    };
    file(player, playerName, targetName);
    file(target, playerName, targetName);
    // The returned list is not needed; the call stores the new ranks, and must come after the
    // score changes and before rankRecord reads them.
    ladder(call.realm());
    return rankRecord(player);
}

Json getRankList(Call& call) {
    Json list = Json::array();
    for (const Player& player : ladder(call.realm())) {
        if (list.size() == kListed) break;
        Json types = Json::array();
        if (const int weapon = weaponClass(player)) types.push_back(weapon);
        list.push_back(
            {{"rank", standing(player).at("rank")},
             {"score", standing(player).at("score")},
             {"win", standing(player).at("win")},
             {"roleTypes", types},
             {"userInfo", {{"name", player.profile().at("name")}, {"level", player.profile().at("level")}}}});
    }
    return list;
}

Json getRecords(Call& call) {
    return standing(call.player()).at("records");
}

/// An arena record, or a stage's clear, whose name's second field is its stage.
Json getLog(Call& call) {
    const std::string& name = call.text("name");
    const Json& logs = call.realm().document("arenaLogs");
    if (logs.contains(name)) return logs.at(name);
    const std::vector<std::string> fields = split(name, "_");
    // Names not among the arena logs are tried as stage clears. The test for an empty field is
    // needed because all_of is true for one.
    if (fields.size() > 1 && std::ranges::all_of(fields[1], ::isdigit) && !fields[1].empty())
        for (const Json& record : call.realm().document("stageRecords/" + fields[1], Json::array()))
            if (record.at("name") == name) return record.at("fightlog");
    throw Refusal("That record is no longer kept.");
}

Json buyChallenge(Call& call) {
    const Player player = call.player();
    Json& profile = player.profile();
    const int bought = profile.at("arenaBT");
    const Json& vip = call.realm().table("config_vip").row(player.document("vip").value("level", 0));
    // The array's length is the day's limit, and the count bought so far is the index. With prices
    // [50, 100], the first purchase costs 50, the second 100 and a third is refused, until newDay
    // sets the count back to 0.
    const Json prices = parsed(vip.at("arena_buy_time"));
    require(bought < int(prices.size()), "No more challenges can be bought today.");
    chargeDiamonds(player, prices.at(std::size_t(bought)).get<int>());
    profile["arenaBT"] = bought + 1;
    profile["arenaCT"] = profile.at("arenaCT").get<int>() + 1;
    return Json::object();
}

// `price` is in arena tokens, and `limit` is how often the ware can be bought in one stocking,
// `count` pieces at a time.
struct Ware {
    int item, count, price, limit;
};
/// What the shop can stock; a stocking shows eight of them, turning with each renewal.
constexpr std::array kWares{Ware{62, 5, 30, 3},  Ware{30, 2, 60, 2},  Ware{14, 1, 120, 1},  Ware{4, 20000, 20, 5},
                            Ware{201, 1, 80, 2}, Ware{202, 1, 90, 2}, Ware{203, 1, 100, 1}, Ware{45, 10, 150, 1},
                            Ware{80, 1, 40, 3},  Ware{81, 2, 50, 2},  Ware{3, 500, 25, 3}};
constexpr std::size_t kShelf = 8;
constexpr int kRenewal = 6 * 3600;

// Renewal happens when the shop is looked at, so a handler must come through here to get current
// goods.
Json& shopOf(const Player& player) {
    Json& shop = standing(player)["shop"];
    const int now = player.realm.now();
    if (!shop.is_object() || now >= shop.value("nextRefreshTime", 0)) {
        const int stocking = shop.is_object() ? shop.value("stocking", 0) + 1 : 0;
        Json goods = Json::array();
        for (std::size_t place = 0; place < kShelf; ++place) {
            // Each stocking starts one ware further on and wraps round: number 0 shows wares 0 to
            // 7, number 5 shows 5 to 10 and then 0 and 1.
            const Ware& ware = kWares[(place + std::size_t(stocking)) % kWares.size()];
            goods.push_back({{"id", int(place) + 1},
                             {"type", 0},
                             {"changeID", ware.item},
                             {"count", ware.count},
                             {"consume", ware.price},
                             {"have", ware.limit},
                             {"index", int(place)}});
        }
        // The right side is built before it replaces the old shop, so the count of paid refreshes
        // carries over. The next renewal falls on a multiple of six hours: at 50000 it is (2 + 1)
        // * 21600 = 64800.
        shop = {{"stocking", stocking},
                {"items", goods},
                {"nextRefreshTime", (now / kRenewal + 1) * kRenewal},
                {"rmb_refresh_times", shop.is_object() ? shop.value("rmb_refresh_times", 0) : 0}};
    }
    return shop;
}

Json shopReply(const Player& player) {
    Json reply = shopOf(player);
    reply["coin"] = standing(player).value("coin", 0);
    return reply;
}

Json getShop(Call& call) {
    return shopReply(call.player());
}

Json refreshShop(Call& call) {
    const Player player = call.player();
    Json& shop = shopOf(player);
    const int used = shop.at("rmb_refresh_times");
    const Json& vip = call.realm().table("config_vip").row(player.document("vip").value("level", 0));
    const Json prices = parsed(vip.at("arena_shop_refresh_time"));
    require(used < int(prices.size()), "No more refreshes today.");
    chargeDiamonds(player, prices.at(std::size_t(used)).get<int>());
    // A time of 0 is long past, so the next shopOf restocks, with the next stocking and a new
    // renewal time. The count of refreshes is raised after that, on the renewed shop.
    shop["nextRefreshTime"] = 0;
    Json& renewed = shopOf(player);
    renewed["rmb_refresh_times"] = used + 1;
    return shopReply(player);
}

Json buyWare(Call& call) {
    const Player player = call.player();
    Json& goods = shopOf(player).at("items");
    const int index = call.integer("index");
    require(index >= 0 && index < int(goods.size()), "That is not for sale.");
    Json& ware = goods.at(std::size_t(index));
    require(ware.at("have").get<int>() > 0, "That is sold out.");
    Json& arena = standing(player);
    const int price = ware.at("consume");
    require(arena.value("coin", 0) >= price, "You have too few arena tokens.");
    arena["coin"] = arena.value("coin", 0) - price;
    ware["have"] = ware.at("have").get<int>() - 1;
    // Taken after coins and stock have changed. update then adds the grant's keys and, where both
    // have the same key, keeps the grant's value.
    Json reply = shopReply(player);
    reply.update(grant(player, {{.id = ware.at("changeID"), .count = ware.at("count")}}));
    return reply;
}

void giveTokens(const Player& player) {
    standing(player)["coin"] = kStartingTokens;
}

void newDay(const Player& player) {
    player.profile()["arenaCT"] = kDailyChallenges;
    player.profile()["arenaBT"] = 0;
    // Both tests keep an untouched arena document empty; writing to it regardless would put a
    // player on the ladder who never opened the arena. Clearing "beaten" makes each target show as
    // not fought again.
    if (player.document("arena").contains("shop")) player.document("arena")["shop"]["rmb_refresh_times"] = 0;
    if (player.document("arena").contains("beaten")) player.document("arena")["beaten"] = Json::object();
}

const Registration registration({
    .name = "arena",
    .actions = {{"Arena.getChallengeList", getChallengeList},
                {"Arena.getFirstThreeMaster", getFirstThree},
                {"Arena.startChallenge", startChallenge},
                {"Arena.commitChallengeResult", commitResult},
                {"Arena.getRankList", getRankList},
                {"Arena.getFightRecords", getRecords},
                {"Arena.getFightLog", getLog},
                {"Arena.getArenaShop", getShop},
                {"Arena.refreshShop", refreshShop},
                {"Arena.buyItem", buyWare},
                {"User.buyAreanTime", buyChallenge}},
    .seedVeteran = giveTokens,
    .beginDay = newDay,
});

}  // namespace

namespace arena {

std::vector<Player> ladder(const Realm& realm) {
    // The qualified name reaches the function of the unnamed namespace; a plain call would find
    // this one and never end.
    return server::ladder(realm);
}

Json rankRecord(const Player& player) {
    return server::rankRecord(player);
}

Player createContender(const Realm& realm, const char* name, int sex, int level, int score,
                       const std::array<int, 3>& heroes) {
    // The score puts the new player on the ladder, but their uid is not added to "arenaRivals".
    // The look keeps its zeros, so no skin, hair or face is passed to create.
    return createRival(realm, Rival{name, sex, level, score, heroes});
}

}  // namespace arena
}  // namespace velmora::server
