// The sky arena: the arena's best 32 in a knockout on set weekdays, a round every few minutes by the server's clock,
// with stakes on each round's featured match. Its fights are not fought here: `SkyArena.getFightJobs` hands them to a
// fight service, whose reports decide them. A match that nobody computed goes to the stronger player, and has no record
// to replay.

#include <fmt/format.h>

#include <algorithm>

#include "core/Text.h"
#include "game/Feature.h"
#include "handlers/Arena.h"
#include "player/Equipment.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

// Works out which round and stage the tournament is in, builds the whole bracket from the entrants
// and the reported fights, and serves players' views and stakes from it. Nothing about progress is
// stored: `clockOf` derives it from the time and `bracketOf` rebuilds every match on each call,
// including rounds still to come. A bracket therefore holds winners that are not public yet, and
// `roundsFought` tells how many rounds may be shown. The shared state is the draw, the newcomers,
// the stakes and the "computedFights" document, which `takeResult` fills and `decide` reads.
// Winnings gather in a total until `getGuessAward` pays it.
constexpr int kField = 32, kRounds = 5, kGroups = 4, kDay = 86400, kWinningsFactor = 2;
enum Stage { kTruce = 0, kReady = 1, kGuess = 2, kBattle = 3, kEnd = 4 };

// Takes "hours:minutes:seconds", so "12:30:00" gives 45000. A text with fewer than three numbers
// throws through `at`.
int secondsOfDay(const std::string& time) {
    const std::vector<int> parts = toInts(time, ":");
    return parts.at(0) * 3600 + parts.at(1) * 60 + parts.at(2);
}

// The default value is what a day without a tournament gets: round 0 in truce. The morning of a
// tournament day is also truce, but has round 1.
struct Clock {
    int week = 0, round = 0, stage = kTruce;
};

/// Where the tournament stands by the server's clock and the schedule of `config_base`.
Clock clockOf(const Realm& realm) {
    // Plain arithmetic on seconds: a `now` of 90000 is day 1 with a `time` of 3600, one hour past
    // midnight.
    const int now = realm.now(), today = now - now % kDay, time = now % kDay;
    // Day 0 of the Unix calendar was a Thursday, so adding 4 makes Sunday 0 and Saturday 6.
    Clock clock{.week = (now / kDay + 4) % 7};
    bool open = false;
    // Only the number before the first underscore of an entry names a weekday.
    for (const std::string& day : split(realm.constant("skybattleopenday"), ","))
        open |= toInts(day, "_").at(0) == clock.week;
    const int first = secondsOfDay(realm.constant("skybattleNewStarttime"));
    const int guess = secondsOfDay(realm.constant("skybattleNewGuesstime"));
    const int start = secondsOfDay(realm.constant("skybattleStarttime"));
    const int end = secondsOfDay(realm.constant("skybattleEndtime"));
    const int ready = toInt(realm.constant("skybattleReadytime")),
              betting = toInt(realm.constant("skybattleGuesstime"));
    const int roundTime = toInt(realm.constant("skybattleRoundtime"));
    (void)today;
    if (!open) return clock;
    // The day of a tournament stands at its first round from the morning on.
    if (time < first) return {clock.week, 1, kTruce};
    if (time >= end) return {clock.week, kRounds, kEnd};
    // Round 1 has its own branch because its stages follow fixed times of day, and its fights
    // begin right at `start`. The formula below would give it a ready stage and a betting stage
    // after `start`, as it does for later rounds.
    if (time < start + roundTime) {
        clock.round = 1;
        clock.stage = time < guess ? kReady : time < start ? kGuess : kBattle;
        return clock;
    }
    // With a start at 43200 and rounds of 600 seconds, a time of 44500 gives 1300 / 600 + 1 = 3.
    // The cap keeps the last round standing if `end` comes later than five full rounds.
    clock.round = std::min(kRounds, (time - start) / roundTime + 1);
    // Seconds into the round: in that example round 3 began at 44400, so 100 have passed. With 60
    // seconds to get ready and 300 for betting, that is the guess stage.
    const int passed = time - (start + (clock.round - 1) * roundTime);
    clock.stage = passed < ready ? kReady : passed < ready + betting ? kGuess : kBattle;
    return clock;
}

Json gamedataOf(const Clock& clock) {
    return {{"week", clock.week}, {"scenenum", 1}, {"round", clock.round}, {"stage", clock.stage}};
}

/// Rounds whose fights have begun: their results are known.
int roundsFought(const Clock& clock) {
    if (clock.stage == kEnd) return kRounds;
    // In round 3 this is 2 while stakes are taken and 3 once the fights begin. On a closed day
    // round 0 gives -1, which callers compare as nothing fought.
    return clock.stage == kBattle ? clock.round : clock.round - 1;
}

// Newcomers take these in turn, starting over after the 24th.
constexpr const char* kNames[] = {"Aldous", "Brisa",    "Cedric", "Delphine", "Emrys",  "Fiora", "Gideon", "Halia",
                                  "Ivo",    "Jessa",    "Kael",   "Liora",    "Magnus", "Nerys", "Orin",   "Phaedra",
                                  "Quill",  "Rosalind", "Soren",  "Tamsin",   "Ulric",  "Vesna", "Wystan", "Xanthe"};

/// The 32 by their places: the arena's best when the tournament was first asked for, and newcomers where it had too
/// few. The draw stands from then on, so that the fights reported for it stay its own.
std::vector<Player> entrants(const Realm& realm) {
    Json& drawn = realm.document("skyArenaDraw", Json::array());
    // Only a complete draw is reused. Until then the ladder is read, and the result is stored
    // below before anyone sees a bracket.
    if (drawn.size() == std::size_t(kField)) {
        std::vector<Player> players;
        for (const int uid : drawn)
            players.push_back(realm.player(uid));
        return players;
    }
    std::vector<Player> players = arena::ladder(realm);
    Json& extra = realm.document("skyArenaNewcomers", Json::array());
    while (players.size() < std::size_t(kField)) {
        // Counts the newcomers made so far, over all calls, so names and the other varied
        // arguments carry on where they stopped. The first is "Aldous" with 1 and 12, the second
        // "Brisa" with 2 and 13.
        const int made = int(extra.size());
        const Player newcomer = arena::createContender(realm, kNames[std::size_t(made) % std::size(kNames)],
                                                       1 + made % 2, 12 + made, 0, {1002, made % 3 == 0 ? 2005 : 0, 0});
        extra.push_back(newcomer.uid);
        players.push_back(newcomer);
    }
    // This only ever shrinks the list; `resize` merely wants a fill value, and the front player
    // serves as one.
    if (players.size() > std::size_t(kField)) players.resize(kField, players.front());
    drawn = Json::array();
    for (const Player& player : players)
        drawn.push_back(player.uid);
    return players;
}

// `decide` fills in `winner` for every match, fought or not. `hasRecord` tells whether a report
// backs it.
struct Match {
    int left = 0, right = 0, winner = 0;
    bool hasRecord = false;
};

// The measure of strength that settles matches without a report; `teamOf` shows the same number to
// the client.
int power(const Player& player) {
    return arena::rankRecord(player).at("userInfo").at("fightScore");
}

// Reports are keyed "winner_loser", so both orders are tried and the one found names the winner:
// "12_7" means 12 beat 7. Without a report, equal power goes to the left side. That outcome is not
// stored but judged again from current power on each call.
Match decide(const Realm& realm, int left, int right) {
    const Json& computed = realm.document("computedFights");
    Match match{left, right};
    if (computed.contains(fmt::format("{}_{}", left, right))) {
        match.winner = left, match.hasRecord = true;
    } else if (computed.contains(fmt::format("{}_{}", right, left))) {
        match.winner = right, match.hasRecord = true;
    } else {
        match.winner = power(realm.player(left)) >= power(realm.player(right)) ? left : right;
    }
    return match;
}

/// Every match of every round, decided as far as the reports go. The order of round 1 is the list's order: by group,
/// then by match, which the bracket's later columns follow.
struct Bracket {
    std::vector<int> order;  ///< Uids in the list's order.
    // From uid to the place in the draw, counted from 1.
    std::map<int, int> place;
    // Index 0 is round 1. The sizes are 16, 8, 4, 2 and 1.
    std::vector<std::vector<Match>> rounds;

    // Each win halves the rank, starting from 32: three wins give 4, and the winner of all five
    // rounds gets 1. Callers pass the rounds already fought, so that the foreseen winners of later
    // rounds do not show in it.
    int rankOf(int uid, int fought) const {
        int rank = kField;
        for (int round = 0; round < fought; ++round)
            for (const Match& match : rounds[std::size_t(round)])
                if (match.winner == uid) rank /= 2;
        return rank;
    }
    // Gives null for a uid that was knocked out earlier or never drawn. The pointer leads into
    // this bracket and lives no longer than it. `round` counts from 1, and anything outside the
    // bracket throws.
    const Match* matchOf(int uid, int round) const {
        for (const Match& match : rounds.at(std::size_t(round - 1)))
            if (match.left == uid || match.right == uid) return &match;
        return nullptr;
    }
};

// The places of a first match add up to 33, so the best meet the last. Group 0 has 1 against 32, 5
// against 28, 9 against 24 and 13 against 20; group 3 ends with 16 against 17.
Bracket bracketOf(const Realm& realm) {
    const std::vector<Player> players = entrants(realm);
    Bracket bracket;
    for (int group = 0; group < kGroups; ++group)
        for (int match = 0; match < 4; ++match)
            for (const int place : {1 + group + 4 * match, kField - group - 4 * match}) {
                bracket.order.push_back(players[std::size_t(place - 1)].uid);
                bracket.place[players[std::size_t(place - 1)].uid] = place;
            }
    std::vector<int> standing = bracket.order;
    // Runs five times, for 32, 16, 8, 4 and 2 players. Later rounds are filled from winners that
    // may still be forecasts, so their pairs can change when a report comes in.
    while (standing.size() > 1) {
        std::vector<Match>& round = bracket.rounds.emplace_back();
        std::vector<int> next;
        for (std::size_t pair = 0; pair + 1 < standing.size(); pair += 2) {
            round.push_back(decide(realm, standing[pair], standing[pair + 1]));
            next.push_back(round.back().winner);
        }
        // Winners keep their order, so the first two matches of a round feed the first match of
        // the next one.
        standing = next;
    }
    return bracket;
}

// The winner comes first, as in the keys of "computedFights", because `getLog` cuts the pair out
// of this name to find the record. Uid 7 beating 12 in round 3 gives "7_12_1_3".
std::string logName(const Match& match, int round) {
    const int loser = match.winner == match.left ? match.right : match.left;
    return fmt::format("{}_{}_1_{}", match.winner, loser, round);
}

Json teamOf(const Player& player) {
    const Json& profile = player.profile();
    return {{"sex", player.choices().value("sex", 1)},
            {"headIcon", profile.at("headIcon")},
            {"defence", player.document("defences").value("skyArena", "")},
            {"zhandouli", power(player)}};
}

Json kitOf(const Player& player) {
    const Json& profile = player.profile();
    return {{"roles", {{"1", roleRecord(player, mainRole(player))}}},
            {"equips", pieces(player)},
            {"userInfo",
             {{"uid", player.uid},
              {"name", profile.at("name")},
              {"level", profile.at("level")},
              {"headIcon", profile.at("headIcon")}}},
            {"team", Json::array({teamOf(player)})}};
}

// Keyed by the staking player's uid and then by the round, both as text. Each stake holds the
// chosen "uid", the "amount", and "settled" once `settle` has dealt with it.
Json& stakes(const Realm& realm) {
    return realm.document("skyArenaStakes");
}

// The match carries a winner even before its round is fought, so `decided` must be right: it keeps
// "win" at 0 and the record's name out of the reply until then.
Json matchInfo(const Realm& realm, const Match& match, int round, bool decided) {
    Json info{{"win", decided ? match.winner : 0},
              {"users", {match.left, match.right}},
              {"showdata",
               {{std::to_string(match.left), kitOf(realm.player(match.left))},
                {std::to_string(match.right), kitOf(realm.player(match.right))}}},
              {"fightlog", decided && match.hasRecord ? Json::array({logName(match, round)}) : Json::array()},
              {"guessmoney", Json::object()}};
    // Adds up the stakes of all players on this round by the uid they chose. Stakes of 50 and 50
    // on uid 7 and 50 on uid 12 give 100 for "7" and 50 for "12".
    for (const auto& [uid, bets] : stakes(realm).items())
        if (bets.contains(std::to_string(round))) {
            const Json& bet = bets.at(std::to_string(round));
            Json& total = info["guessmoney"][bet.at("uid").dump()];
            // The first stake on a uid finds the null that `[]` has just created, and starts the
            // sum.
            total = total.is_null() ? bet.at("amount").get<int>() : total.get<int>() + bet.at("amount").get<int>();
        }
    return info;
}

/// The match of a round that can be bet on: its first.
const Match& featured(const Bracket& bracket, int round) {
    // Taking stakes and settling them both come through here, so they mean the same match. The
    // reference points into `bracket`, which must outlive it.
    return bracket.rounds.at(std::size_t(round - 1)).front();
}

/// Pays what the player's right guesses won, once.
void settle(const Player& player, const Bracket& bracket, int fought) {
    Json& bets = stakes(player.realm)[std::to_string(player.uid)];
    // A player without stakes has just been given a null entry by `[]`; it becomes an object so
    // that later reads find one.
    if (!bets.is_object()) bets = Json::object();
    Json& mine = player.document("skyArena");
    for (auto& [round, bet] : bets.items()) {
        const int number = std::stoi(round);
        // A round still to be fought stays open, since its foreseen winner may change. Settled
        // stakes are passed over, which keeps repeated calls from paying twice.
        if (number > fought || bet.value("settled", false)) continue;
        // Set for lost stakes too, so each is judged once.
        bet["settled"] = true;
        // A right guess with 50 adds 100 to the total, a wrong one nothing. No diamonds move here;
        // they wait for `getGuessAward`.
        if (featured(bracket, number).winner == bet.at("uid"))
            mine["total"] = mine.value("total", 0) + kWinningsFactor * bet.at("amount").get<int>();
    }
}

Json guessInfo(Call& call) {
    const Realm realm = call.realm();
    const Clock clock = clockOf(realm);
    const Bracket bracket = bracketOf(realm);
    const int fought = roundsFought(clock);
    // Must come before the reply reads "total", or winnings of a round just begun would be missing
    // from it.
    settle(call.player(), bracket, fought);
    Json guess = Json::object();
    // Goes no further than the current round, so later pairs stay hidden. On a closed day the
    // round is 0 and the list stays empty.
    for (int round = 1; round <= std::min(clock.round, kRounds); ++round)
        guess[std::to_string(round)] = matchInfo(realm, featured(bracket, round), round, round <= fought);
    Json own = Json::object();
    const Json& bets = stakes(realm)[std::to_string(call.player().uid)];
    if (bets.is_object())
        for (const auto& [round, bet] : bets.items())
            own[round] = bet.at("uid").dump();
    return {{"guess", guess},
            {"userguess", {{"total", call.player().document("skyArena").value("total", 0)}, {"guess", own}}},
            {"gamedata", gamedataOf(clock)}};
}

Json getPlayerList(Call& call) {
    const Clock clock = clockOf(call.realm());
    Json list = Json::array();
    // In truce the list stays empty and the bracket is not built, so this request does not cause
    // the draw.
    if (clock.stage != kTruce) {
        const Bracket bracket = bracketOf(call.realm());
        for (const int uid : bracket.order) {
            const Json& profile = call.realm().player(uid).profile();
            list.push_back({{"uid", uid},
                            {"jjc", bracket.place.at(uid)},
                            {"rank", bracket.rankOf(uid, roundsFought(clock))},
                            {"name", profile.at("name")},
                            {"headIcon", profile.at("headIcon")},
                            {"sex", std::to_string(call.realm().player(uid).choices().value("sex", 1))}});
        }
    }
    return {{"gamedata", gamedataOf(clock)}, {"playerlist", list}};
}

Json getUserGame(Call& call) {
    const Realm realm = call.realm();
    const Clock clock = clockOf(realm);
    Json reply{{"gamedata", gamedataOf(clock)}, {"player", Json::array()}, {"winuser", Json::array()}};
    if (clock.stage == kTruce || clock.round == 0) return reply;
    const Bracket bracket = bracketOf(realm);
    const int fought = roundsFought(clock);
    // Null here means the player was not drawn or is already out; the reply then keeps its empty
    // lists.
    const Match* match = bracket.matchOf(call.player().uid, clock.round);
    if (!match) return reply;
    for (const int uid : {match->left, match->right}) {
        const Player player = realm.player(uid);
        reply["player"].push_back({{"uid", uid},
                                   {"jjc", bracket.place.at(uid)},
                                   {"rank", bracket.rankOf(uid, fought)},
                                   {"name", player.profile().at("name")},
                                   {"headIcon", player.profile().at("headIcon")},
                                   {"sex", player.choices().value("sex", 1)},
                                   {"userinfo", kitOf(player)}});
    }
    // Named only once the round's fights have begun, as "uid_round": "7_3" for uid 7 in round 3.
    if (clock.round <= fought) reply["winuser"].push_back(fmt::format("{}_{}", match->winner, clock.round));
    return reply;
}

Json doGuessing(Call& call) {
    const Realm realm = call.realm();
    const Clock clock = clockOf(realm);
    // This stage also guarantees a round of at least 1, which the lookups below rely on.
    require(clock.stage == kGuess, "Stakes are taken only before a round's fights.");
    const Bracket bracket = bracketOf(realm);
    const Match& match = featured(bracket, clock.round);
    const int choice = call.integer("choseid");
    require(choice == match.left || choice == match.right, "That player is not in this match.");
    Json& bets = stakes(realm)[std::to_string(call.player().uid)];
    if (!bets.is_object()) bets = Json::object();
    // One stake a round, whichever side it was on; it cannot be raised or moved.
    require(!bets.contains(std::to_string(clock.round)), "You have staked on this round already.");
    // One price for each round in order: with "10_20_30", round 2 costs 20 and round 4 is refused.
    const std::vector<int> prices = toInts(realm.constant("skyArenaGuessPrice"), "_");
    require(clock.round <= int(prices.size()), "This round takes no stakes.");
    const int price = prices.at(std::size_t(clock.round - 1));
    // Charged after every check, so a refused stake costs nothing.
    chargeDiamonds(call.player(), price);
    bets[std::to_string(clock.round)] = {{"uid", choice}, {"amount", price}};
    return guessInfo(call);
}

Json getGuessAward(Call& call) {
    // Called for its settling, not its reply: without it, winnings of rounds fought since the last
    // look would not be in the total.
    guessInfo(call);
    Json& mine = call.player().document("skyArena");
    const int total = mine.value("total", 0);
    require(total > 0, "There is nothing to claim.");
    grant(call.player(), {{.id = item::kDiamonds, .count = total}});
    // The stakes behind this total are already marked settled, so clearing it does not let them
    // count again.
    mine["total"] = 0;
    return {{"total", 0}};
}

Json getDetail(Call& call) {
    const Realm realm = call.realm();
    const int round = call.integer("round");
    const std::vector<int> pair = call.integers("uid", "_");
    require(round >= 1 && round <= kRounds && pair.size() == 2, "There is no such match.");
    const Bracket bracket = bracketOf(realm);
    const Match* match = bracket.matchOf(pair[0], round);
    // The two uids may come in either order; the first found the match, and the second must be in
    // it as well.
    require(match && (match->left == pair[1] || match->right == pair[1]), "There is no such match.");
    const bool decided = round <= roundsFought(clockOf(realm));
    return {{"guess", {{std::to_string(round), matchInfo(realm, *match, round, decided)}}}};
}

Json getLog(Call& call) {
    // "outLineFight_SkyArena_", the date, "_", then the winner, the loser and the rest.
    const std::vector<std::string> fields = split(call.text("name"), "_");
    require(fields.size() >= 5, "That record is no longer kept.");
    const Json& computed = call.realm().document("computedFights");
    // With "7_12_1_3" after the date, fields 3 and 4 give "7_12", the key under which the report
    // was kept.
    const std::string pair = fields[3] + "_" + fields[4];
    require(computed.contains(pair), "That record is no longer kept.");
    return computed.at(pair);
}

/// For a fight service: the jobs of the matches whose players are known and that nobody has computed.
Json getJobs(Call& call) {
    const Realm realm = call.realm();
    const Bracket bracket = bracketOf(realm);
    // Also ends the loop below: once a round has yielded a job, no later round is looked at.
    Json jobs = Json::array();
    // A round's pairs are sure only once the round before is computed.
    for (std::size_t round = 0; round < bracket.rounds.size() && jobs.empty(); ++round)
        for (const Match& match : bracket.rounds[round]) {
            if (match.hasRecord) continue;
            Json sides = Json::array();
            for (const int uid : {match.left, match.right}) {
                Json side = arena::rankRecord(realm.player(uid));
                // Only the part before the first underscore is used. When it is empty, the side
                // keeps whatever `rankRecord` gave it.
                const std::string teams = realm.player(uid).document("defences").value("skyArena", "");
                if (const auto first = split(teams, "_"); !first.empty() && !first.front().empty())
                    side["defence"] = first.front();
                sides.push_back(side);
            }
            // The seed depends on the pair alone, so asking again for the same match repeats it: 3
            // against 10 gives 31.
            jobs.push_back({{"info", sides}, {"seed", match.left * 7 + match.right}});
        }
    return jobs;
}

/// A fight service's report of a match that `getJobs` handed out, kept under "winner_loser", where the bracket looks
/// for it. Only a match that waits for its record is taken, and only once: the reports come from no player, and a pair
/// of any other uids would decide matches, and the stakes on them, that were never fought.
Json takeResult(Call& call) {
    const int winner = call.integer("winner"), loser = call.integer("loser");
    require(winner != loser && !call.text("fightlog").empty(), "That is no result.");
    Realm realm = call.realm();
    const Bracket bracket = bracketOf(realm);
    // As in `getJobs`, only the first round that lacks records is sure of its pairs.
    const auto open = std::ranges::find_if(bracket.rounds, [](const std::vector<Match>& round) {
        return std::ranges::any_of(round, [](const Match& match) { return !match.hasRecord; });
    });
    // Compares the pair regardless of order, since the report names the winner first and the
    // bracket the left side: winner 12 and loser 7 fit a match of 7 against 12.
    const bool awaited =
        open != bracket.rounds.end() && std::ranges::any_of(*open, [&](const Match& match) {
            return !match.hasRecord && std::minmax(match.left, match.right) == std::minmax(winner, loser);
        });
    require(awaited, "No such fight was handed out.");
    // From here on `decide` finds the record, so the match no longer waits and a second report is
    // refused. Once the round is complete, the next one's jobs open up.
    realm.document("computedFights")[fmt::format("{}_{}", winner, loser)] = call.text("fightlog");
    return Json::object();
}

// The two open actions work on the realm alone and never ask for the calling player.
const Registration registration({
    .name = "skyArena",
    .actions = {{"SkyArena.getSkyjjcPlayerList", getPlayerList},
                {"SkyArena.getUserGameData", getUserGame},
                {"SkyArena.getGameGuessInfo", guessInfo},
                {"SkyArena.doGuessing", doGuessing},
                {"SkyArena.getGuessAward", getGuessAward},
                {"SkyArena.getGameDetailInfo", getDetail},
                {"SkyArena.getFightLog", getLog}},
    .openActions = {{"SkyArena.getFightJobs", getJobs}, {"Arena.commitChallengeResult_outline", takeResult}},
});

}  // namespace
}  // namespace velmora::server
