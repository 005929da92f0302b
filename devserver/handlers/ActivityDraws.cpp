// The events of draws: the lucky wheel (28) and the two treasure hunts (30 and 31). A draw takes a ticket of its event,
// or else diamonds, gives the prize of a box chosen by the event's weights, and earns points. The points climb a
// ranking of the player among a few rivals, whose places earn rank awards once the drawing is over; the wheel's points
// reach score awards, the first hunt's buy its shop's goods, and every 100 of the second hunt's pick one of four packs.

#include "core/Text.h"
#include "game/Feature.h"
#include "handlers/ActivityData.h"
#include "player/Drops.h"

namespace velmora::server {
namespace {

constexpr int kWheel = 28, kHunt = 30, kLanternHunt = 31;
// The ids that `eventOf` accepts and `withActivities` sends. Another event of draws also needs its
// own entry function in `kEntriesAdded`.
constexpr std::array kEvents{kWheel, kHunt, kLanternHunt};
constexpr int kTenDraws = 10;
/// The claim of every player ranked below the hundredth.
constexpr int kBeyondTheRanks = 6, kLastRanked = 100;
constexpr int kLuckPerPack = 100;
constexpr std::size_t kNoticesKept = 5;

struct Rival {
    const char* name;
    int score;
    int headIcon;
};
constexpr std::array kRivals{Rival{"Aldric", 900, 3}, Rival{"Mirelle", 620, 5}, Rival{"Tobin", 310, 2},
                             Rival{"Seren", 120, 7}};

// Parses the row's text anew at each call and returns a copy. Handlers keep that copy in a local
// variable, because the boards, levels and goods they point to lie inside it.
Json settings(const Realm& realm, int event) {
    return parsed(realm.table("config_activity").row(event).at("data"));
}

bool isRunning(const Realm& realm, const Json& event) {
    // Both ends are excluded: in the very second of `start` or `end` the event does not run.
    return event.at("start") < realm.now() && realm.now() < event.at("end");
}

bool areRanksOut(const Realm& realm, const Json& event) {
    // Draws are still taken in the second of `rankstart` itself, and rank awards begin one second
    // later. As their handler also asks for a running event, they can be claimed only until `end`.
    return realm.now() > event.at("rankstart");
}

/// "score", "costscore" (the points spent), "got" (the wheel's claimed levels, or the shop's purchases by good),
/// "gotrank" and "receive" (the wheel's prizes so far, by kind), of the round under way: a new round starts afresh.
Json& progress(const Player& player, int event) {
    // The document starts as an empty object, hence the test for "score". The event's start time
    // names the round, so moving `start` in the settings wipes points, purchases and claims. "got"
    // is a list for the wheel, which appends claimed scores, and an object for the hunts, which
    // count purchases by the good's `idx`.
    Json& saved = player.document("event" + std::to_string(event));
    const int round = settings(player.realm, event).at("start").get<int>();
    if (!saved.contains("score") || saved.value("round", round) != round)
        saved = {{"round", round},
                 {"score", 0},
                 {"costscore", 0},
                 {"gotrank", 0},
                 {"receive", Json::object()},
                 {"got", event == kWheel ? Json::array() : Json::object()}};
    return saved;
}

// A `rank` of 0 means that the player has no place; `rows` are the places as the client is to show
// them.
struct Ranking {
    int rank;
    Json rows;
};

Ranking rankingOf(const Player& player, int score) {
    std::vector<Json> rows;
    for (const Rival& rival : kRivals)
        rows.push_back(
            {{"name", rival.name}, {"score", rival.score}, {"headIcon", rival.headIcon}, {"useAchievement", 0}});
    rows.push_back({{"name", player.profile().at("name")},
                    {"score", score},
                    {"headIcon", player.profile().value("headIcon", Json(0))},
                    {"useAchievement", 0},
                    {"isPlayer", true}});
    // The player was added last and the sort is stable, so a tie goes to the rival. With 620
    // points the player stands third, behind the rivals with 900 and 620, and it takes more than
    // 900 to come first.
    std::ranges::stable_sort(rows, std::greater{}, [](const Json& row) { return row.at("score").get<int>(); });
    Ranking ranking{0, Json::array()};
    for (std::size_t place = 0; place < rows.size(); ++place) {
        Json& row = rows[place];
        row["rank"] = int(place) + 1;
        // A player with no points has no place.
        if (row.value("isPlayer", false)) {
            ranking.rank = score > 0 ? int(place) + 1 : 0;
            // Every rival has points, so a player with none is sorted last, and leaving the row
            // out makes no gap in the ranks.
            if (score == 0) continue;
        }
        // The mark only served to find the player's row after sorting, and is not sent.
        row.erase("isPlayer");
        ranking.rows.push_back(row);
    }
    return ranking;
}

// Two of good 1 and one of good 3 become "1_2,3_1".
std::string purchasesText(const Json& got) {
    std::string text;
    for (const auto& [good, bought] : got.items())
        text += (text.empty() ? "" : ",") + good + "_" + bought.dump();
    return text;
}

// Claimed levels 100 and 300 become "100,300".
std::string levelsText(const Json& got) {
    std::string text;
    for (const Json& level : got)
        text += (text.empty() ? "" : ",") + level.dump();
    return text;
}

Json entryOf(const Player& player, int event) {
    const Json settingsOfEvent = settings(player.realm, event);
    if (!isRunning(player.realm, settingsOfEvent)) return nullptr;
    // Comes after the check that the event runs, since `progress` does more than read: it may
    // reset the record for a new round.
    const Json& saved = progress(player, event);
    const int score = saved.at("score");
    const Ranking ranking = rankingOf(player, score);
    Json entry{{"score", score}, {"rank", ranking.rank}, {"ranklist", ranking.rows}, {"gotrank", saved.at("gotrank")}};
    if (event == kWheel) {
        entry["got"] = levelsText(saved.at("got"));
        entry["receive"] = saved.at("receive");
        entry["startTime"] = settingsOfEvent.at("start");
        return entry;
    }
    entry["costscore"] = saved.at("costscore");
    // The notices belong to the realm, so every player here sees the same ones.
    entry["bigAwdNotice"] = player.realm.document("bigAwards" + std::to_string(event), Json::array());
    if (event == kHunt) entry["got"] = purchasesText(saved.at("got"));
    return entry;
}

// An activity entry is a plain function that takes only the player, so each event needs one of its
// own to fix the id.
Json wheelEntry(const Player& player) {
    return entryOf(player, kWheel);
}
Json huntEntry(const Player& player) {
    return entryOf(player, kHunt);
}
Json lanternHuntEntry(const Player& player) {
    return entryOf(player, kLanternHunt);
}
// Only the calls matter, which run as this constant is set up at start-up. An id that is already
// taken gives false and keeps the ones after it from being added.
[[maybe_unused]] const bool kEntriesAdded = activityData::add(kWheel, wheelEntry) &&
                                            activityData::add(kHunt, huntEntry) &&
                                            activityData::add(kLanternHunt, lanternHuntEntry);

/// The events' own part of the activity data, which their replies carry.
Json withActivities(const Player& player, Json reply) {
    // Handlers pass the result of `grant` as an argument, so by now points, claims and purchases
    // have been written and the entries show the state after the action.
    Json entries = Json::object();
    for (const int event : kEvents)
        if (Json entry = entryOf(player, event); !entry.is_null()) entries[std::to_string(event)] = std::move(entry);
    reply["userActivity"] = {{"activityData", jsonText(entries)}};
    return reply;
}

int eventOf(const Call& call) {
    const int event = call.integer("actid");
    require(std::ranges::count(kEvents, event) > 0, "There is no such event.");
    return event;
}

Json runningEvent(const Call& call, int event) {
    Json settingsOfEvent = settings(call.realm(), event);
    require(isRunning(call.realm(), settingsOfEvent), "The event has ended.");
    return settingsOfEvent;
}

/// Tickets first; diamonds for what they do not cover.
void payForDraws(const Player& player, const Json& event, int draws) {
    const int ticket = event.at("ticket");
    const int held = countOfItem(player, ticket);
    const Json& price = event.at("price");
    // One draw costs a ticket if there is one, or else the first price.
    if (draws == 1) return held >= 1 ? chargeItem(player, ticket, 1) : chargeDiamonds(player, price.at(0).at("cost"));
    // Ten draws without any ticket cost the second price as a whole, not ten times the price of a
    // missing ticket used below.
    if (held < 1) return chargeDiamonds(player, price.at(1).at("cost"));
    const int used = std::min(held, kTenDraws);
    chargeItem(player, ticket, used);
    // The number after the underscore is the diamonds for each missing ticket. With 3 tickets and
    // a `volumecost` of "1_20", the 3 are used and 7 * 20 = 140 diamonds are charged; with ten
    // tickets or more the charge is 0.
    const int each = toInt(split(event.at("volumecost").get<std::string>(), "_").at(1));
    chargeDiamonds(player, (kTenDraws - used) * each);
}

void announce(const Player& player, int event, const Award& prize) {
    // Worth a notice are 100 diamonds or more in one prize, and equipment of any kind.
    const bool isBig = (prize.type == AwardType::Item && prize.id == item::kDiamonds && prize.count >= 100) ||
                       prize.type == AwardType::Equipment;
    if (!isBig) return;
    Json& notices = player.realm.document("bigAwards" + std::to_string(event), Json::array());
    // The newest goes first, so cutting the list from the end drops the oldest: a sixth notice
    // pushes out the first.
    notices.insert(notices.begin(), {{"name", player.profile().at("name")},
                                     {"award", {{"type", int(prize.type)}, {"id", prize.id}, {"count", prize.count}}}});
    if (notices.size() > kNoticesKept) notices.erase(notices.begin() + kNoticesKept, notices.end());
}

Json doActivityLotteryDraw(Call& call) {
    const Player player = call.player();
    const int event = eventOf(call);
    const Json settingsOfEvent = runningEvent(call, event);
    // Closing the draws before the rank awards open keeps the score fixed, so a place cannot
    // change while it is being claimed.
    require(!areRanksOut(player.realm, settingsOfEvent), "The drawing is over; the rank awards wait.");
    const int draws = call.integer("type");
    require(draws == 1 || draws == kTenDraws, "There is no such draw.");
    payForDraws(player, settingsOfEvent, draws);

    const Json& board = settingsOfEvent.at("award");
    // Runs parallel to `board`: the position picked among the weights is the position of the
    // prize.
    const std::vector<int> weights = settingsOfEvent.at("weights");
    Json& saved = progress(player, event);
    std::vector<Award> prizes;
    // Declared outside the loop because the reply names a single box, that of the last draw.
    std::size_t slot = 0;
    for (int draw = 0; draw < draws; ++draw) {
        slot = pickByWeight(player.realm, weights);
        const Award prize = board.at(slot).get<Award>();
        prizes.push_back(prize);
        // Points are earned by each draw, so ten draws give ten times `points`, whether tickets or
        // diamonds paid for them.
        addTo(saved["score"], settingsOfEvent.at("points"));
        announce(player, event, prize);
        if (event != kWheel) continue;
        Json& kind = saved["receive"][fmt::format("{}_{}", int(prize.type), prize.id)];
        // The first prize of a kind copies the board's record and sets its count to 0, so that the
        // line below can add every prize alike. Prizes of 5 and 10 of one item end as a single
        // record with count 15.
        if (kind.is_null()) kind = board.at(slot), kind["count"] = 0;
        addTo(kind["count"], prize.count);
    }
    Json reply = grant(player, prizes);
    reply["getawdidx"] = int(slot);
    return withActivities(player, reply);
}

Json getActivityScoreAward(Call& call) {
    const Player player = call.player();
    const Json settingsOfEvent = runningEvent(call, kWheel);
    require(eventOf(call) == kWheel, "This event has no score awards.");
    const int score = call.integer("score");
    Json& saved = progress(player, kWheel);
    const Json* level = nullptr;
    // The client names a level by its exact score, so 150 finds nothing if the levels are 100 and
    // 200.
    for (const Json& each : settingsOfEvent.at("scoreaward"))
        if (each.at("score") == score) level = &each;
    require(level != nullptr, "There is no such award.");
    // Claiming spends nothing: a player with 300 points can claim each level up to 300, once each
    // in a round.
    require(saved.at("score") >= score, "Gather more points first.");
    require(!holds(saved.at("got"), score), "This award has been claimed.");
    saved["got"].push_back(score);
    return withActivities(player, grant(player, level->at("awards").get<std::vector<Award>>()));
}

Json getActivityRankAward(Call& call) {
    const Player player = call.player();
    const int event = eventOf(call);
    const Json settingsOfEvent = runningEvent(call, event);
    require(areRanksOut(player.realm, settingsOfEvent), "The rank awards come once the drawing is over.");
    Json& saved = progress(player, event);
    require(saved.at("gotrank") == 0, "This award has been claimed.");
    // Worked out at the time of the claim from the saved score; a score of 0 has rank 0 and is
    // refused below.
    const int rank = rankingOf(player, saved.at("score")).rank;
    require(rank > 0, "Only ranked players have rank awards.");
    const int type = call.integer("type");
    const Json* band = nullptr;
    for (const Json& each : settingsOfEvent.at("rankaward")) {
        const std::vector<int> bounds = toInts(each.at("rankneed").get<std::string>(), "-");
        // A `rankneed` of "4-10" holds ranks 4 to 10 with both ends, and a second number of 0
        // leaves the band open, so "51-0" holds 51 and all after it.
        const bool holdsRank = rank >= bounds.at(0) && (bounds.at(1) == 0 || rank <= bounds.at(1));
        // The claim must name the band's own `index`, and the rank is checked as well, so asking
        // for a better band than one's own finds nothing.
        if (each.at("index") == type && (rank > kLastRanked ? type == kBeyondTheRanks : holdsRank)) band = &each;
    }
    require(band != nullptr, "This award is not for your place.");
    // One flag covers all bands, so a player has one rank award for each event and round.
    saved["gotrank"] = 1;
    return withActivities(player, grant(player, band->at("awards").get<std::vector<Award>>()));
}

Json doActivityShopAward(Call& call) {
    const Player player = call.player();
    const int event = eventOf(call);
    const Json settingsOfEvent = runningEvent(call, event);
    require(event != kWheel, "This event has no shop.");
    Json& saved = progress(player, event);
    // Buying raises "costscore" and leaves "score" alone, so a purchase costs no place in the
    // ranking. With 250 earned and 100 spent, 150 are available.
    const int available = saved.at("score").get<int>() - saved.at("costscore").get<int>();
    const int idx = call.integer("idx");
    std::vector<Award> goods;
    if (event == kLanternHunt) {
        // Here `idx` is a position in the shop's list, counted from 0, whereas the first hunt's
        // goods below carry an `idx` of their own.
        require(idx >= 0 && idx < int(settingsOfEvent.at("shop").size()), "There is no such pack.");
        // The packs have no limit on purchases other than the points: 250 earned pay for two and
        // leave 50.
        require(available >= kLuckPerPack, "Gather more luck first.");
        addTo(saved["costscore"], kLuckPerPack);
        goods = settingsOfEvent.at("shop").at(std::size_t(idx)).at("awards").get<std::vector<Award>>();
    } else {
        const Json* good = nullptr;
        for (const Json& each : settingsOfEvent.at("shop"))
            if (each.at("idx") == idx) good = &each;
        require(good != nullptr, "There is no such good.");
        Json& bought = saved["got"][std::to_string(idx)];
        // A good never bought is null here and passes. With a `buy` of 3, the fourth purchase is
        // refused until a new round empties "got".
        require(bought.is_null() || bought < good->at("buy"), "You have bought all of these.");
        require(available >= good->at("cost"), "You have too few points.");
        addTo(saved["costscore"], good->at("cost"));
        addTo(bought, 1);
        // A good of this shop is itself the award, while a pack of the other hunt holds a list of
        // them.
        goods.push_back(good->get<Award>());
    }
    return withActivities(player, grant(player, goods));
}

// Listed under `actions`, which are for players with a character, so each handler can begin with
// `call.player()`.
const Registration registration({
    .name = "activityDraws",
    .actions = {{"UserActivity.doActivityLotteryDraw", doActivityLotteryDraw},
                {"UserActivity.getActivityScoreAward", getActivityScoreAward},
                {"UserActivity.getActivityRankAward", getActivityRankAward},
                {"UserActivity.doActivityShopAward", doActivityShopAward}},
});

}  // namespace
}  // namespace velmora::server
