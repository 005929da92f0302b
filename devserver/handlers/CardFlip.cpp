// The card flip, activity 33. A board of 16 cards in four rows; each row is an area. A normal draw costs a token and
// turns a card the server picks; the charge draw (after three gold cards) and the unlock draw (bought, or earned by a
// finished row) turn the card the player picks. A draw gives points; a gold card a charge and more points; a finished
// row more points again, an unlock and one to its area's count. The four area awards go by the count of all areas.
// When every card is turned the board starts afresh with new gold cards. The shop sells for points.

#include "game/Feature.h"
#include "handlers/ActivityData.h"

namespace velmora::server {
namespace {

// Every action first checks that the event is running, then works on the saved state through
// board(), which creates or renews it when needed. Both kinds of draw end in turn(), the one place
// where cards, points, charges and row counts change together. withRecord closes each reply with a
// record built after the changes. Prices, wares and award tiers are read from the activity's
// settings at each use, and entry() offers the same record to the activity data.
constexpr int kActivity = 33;
constexpr int kCards = 16, kRow = 4, kGoldCards = 3, kFullCharge = 3;
// These add up: a gold card that finishes a row brings 2 + 5 + 10 = 17 points.
constexpr int kDrawPoints = 2, kGoldPoints = 5, kRowPoints = 10;
constexpr int kShopSize = 6;
// The values that the request's "type" may have.
enum Special { kCharge = 1, kUnlock = 2 };

// Returns a fresh copy, so a caller that wants a reference into it has to keep the copy in a
// variable first.
Json settings(const Realm& realm) {
    return parsed(realm.table("config_activity").row(kActivity).at("data"));
}

// Both ends are exclusive: in the very second of "start" or "end" the event is closed.
bool isRunning(const Realm& realm) {
    const Json data = settings(realm);
    return data.at("start") < realm.now() && realm.now() < data.at("end");
}

std::string joinedInts(const std::vector<int>& values) {
    std::string text;
    for (const int value : values)
        text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
}

// Repeats are drawn again until three different positions are found.
std::vector<int> newGoldCards(const Realm& realm) {
    std::vector<int> gold;
    while (gold.size() < kGoldCards) {
        const int position = realm.random(0, kCards - 1);
        if (std::ranges::count(gold, position) == 0) gold.push_back(position);
    }
    return gold;
}

// The day number is in local time; taking off the zone turns it back into a timestamp. Day 0 with
// a zone of 3600 seconds gives 86400 - 3600 = 82800.
int nextMidnight(const Realm& realm) {
    return (realm.today() + 1) * kSecondsPerDay - kTimeZone;
}

Json newStock(const Realm& realm) {
    Json items = Json::array();
    const Json data = settings(realm);
    const Json& wares = data.at("shop");
    for (int index = 0; index < kShopSize; ++index) {
        // Wares are drawn with repetition, so one may fill several places; "index" tells those
        // apart when buying. "have" is 1 until the ware is sold.
        Json ware = wares.at(std::size_t(realm.random(0, int(wares.size()) - 1)));
        ware["index"] = index;
        ware["have"] = 1;
        items.push_back(ware);
    }
    return items;
}

/// The board of the round under way: a new round of the event starts afresh.
Json& board(const Player& player) {
    Json& saved = player.document("cardFlip");
    // The event's start time identifies the round, so moving it in the settings resets everybody's
    // points, cards and claims.
    const int round = settings(player.realm).at("start").get<int>();
    if (!saved.contains("cards") || saved.value("round", round) != round) {
        saved = {{"round", round},
                 {"score", 0},
                 {"cards", Json::array()},
                 {"goldcards", newGoldCards(player.realm)},
                 {"chargenum", 0},
                 {"unlocknum", 0},
                 {"allarea", Json::array({0, 0, 0, 0})},
                 {"claimed", Json::array({0, 0, 0, 0})},
                 {"items", newStock(player.realm)},
                 {"nextfreshtime", nextMidnight(player.realm)}};
    }
    // The stock is renewed at the first access after midnight, not by a timer; points and cards
    // stay.
    if (saved.at("nextfreshtime").get<int>() <= player.realm.now()) {
        saved["items"] = newStock(player.realm);
        saved["nextfreshtime"] = nextMidnight(player.realm);
    }
    return saved;
}

// Counts finished rows over all boards of the round, since a full board clears its cards but not
// these counts.
int linesDone(const Json& saved) {
    int total = 0;
    for (const Json& count : saved.at("allarea"))
        total += count.get<int>();
    return total;
}

/// The client's record. "userdata" has one entry per tier: its index, state (0 not yet, 1 claimable, 2 claimed) and
/// the lines done, joined by "_".
Json record(const Player& player) {
    const Json& saved = board(player);
    const Json tiers = settings(player.realm).at("areaaward");
    Json userdata = Json::array();
    for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
        // Claimed comes first, because a claimed tier still meets its need. Tier 1 with a need of
        // 4 and five lines done gives "1_1_5", and "1_2_5" once claimed. The saved list has four
        // places, so at() throws for a fifth tier.
        const int state = saved.at("claimed").at(tier) == 1 ? 2 : linesDone(saved) >= tiers.at(tier).at("need") ? 1 : 0;
        userdata.push_back(fmt::format("{}_{}_{}", tier, state, linesDone(saved)));
    }
    return {{"score", saved.at("score")},
            {"goldcards", joinedInts(saved.at("goldcards").get<std::vector<int>>())},
            {"cards", joinedInts(saved.at("cards").get<std::vector<int>>())},
            {"chargenum", saved.at("chargenum")},
            {"unlocknum", saved.at("unlocknum")},
            {"shop",
             {{"items", saved.at("items")},
              {"nextfreshtime", saved.at("nextfreshtime")},
              {"refreshtime", saved.at("nextfreshtime")}}},
            {"areadata", {{"allarea", saved.at("allarea")}, {"userdata", userdata}}}};
}

Json entry(const Player& player) {
    // Outside the event the entry is null, and no board is created.
    return isRunning(player.realm) ? record(player) : Json();
}

// Call this last: the record is read here. A turn() or grant() passed as the argument has already
// run by then.
Json withRecord(const Player& player, Json data = Json::object()) {
    data["userActivity"] = {{"activityData", jsonText(Json{{std::to_string(kActivity), record(player)}})}};
    return data;
}

void requireRunning(const Call& call) {
    require(isRunning(call.realm()), "The card flip has ended.");
}

bool isTurned(const Json& saved, int position) {
    return std::ranges::count(saved.at("cards").get<std::vector<int>>(), position) > 0;
}

/// Turns the card, and tells what it brought as the client's draw result.
Json turn(const Player& player, int position) {
    Json& saved = board(player);
    require(position >= 0 && position < kCards, "There is no such card.");
    require(!isTurned(saved, position), "That card is face up already.");
    saved["cards"].push_back(position);
    Json result{{"cardid", position}, {"addscore", kDrawPoints}, {"newline", Json::array()},
                {"reset", 0},         {"addunlocknum", 0},       {"addchargenum", 0}};
    int score = kDrawPoints;
    if (std::ranges::count(saved.at("goldcards").get<std::vector<int>>(), position) > 0) {
        score += kGoldPoints;
        // With three charges stored, a gold card still brings its points but no further charge.
        if (saved.at("chargenum").get<int>() < kFullCharge) {
            saved["chargenum"] = saved.at("chargenum").get<int>() + 1;
            result["addchargenum"] = 1;
        }
    }
    // Card 6 lies in row 1, which holds the cards 4 to 7.
    const int row = position / kRow;
    bool rowDone = true;
    for (int column = 0; column < kRow; ++column)
        rowDone &= isTurned(saved, row * kRow + column);
    // True once per row and board, as a card that is face up cannot be turned again.
    if (rowDone) {
        score += kRowPoints;
        for (int column = 0; column < kRow; ++column)
            result["newline"].push_back(row * kRow + column);
        saved["allarea"][std::size_t(row)] = saved.at("allarea").at(std::size_t(row)).get<int>() + 1;
        // At most one unlock is held; a row finished while one is left adds none.
        if (saved.at("unlocknum") == 0) {
            saved["unlocknum"] = 1;
            result["addunlocknum"] = 1;
        }
    }
    // This has to follow the row check, which reads the cards. Charges, unlock and row counts
    // carry over to the new board.
    if (saved.at("cards").size() == kCards) {
        saved["cards"] = Json::array();
        saved["goldcards"] = newGoldCards(player.realm);
        result["reset"] = 1;
    }
    // Replaces the base value set above with the full sum.
    result["addscore"] = score;
    saved["score"] = saved.at("score").get<int>() + score;
    return result;
}

Json extractOneCard(Call& call) {
    requireRunning(call);
    const Player player = call.player();
    const Json cost = settings(player.realm).at("costitem");
    chargeItem(player, cost.at("id"), cost.at("count"));
    const Json& saved = board(player);
    std::vector<int> faceDown;
    for (int position = 0; position < kCards; ++position)
        if (!isTurned(saved, position)) faceDown.push_back(position);
    // There is a card to pick, because turn() clears the board as soon as the last one is face up.
    const int position = faceDown.at(std::size_t(player.realm.random(0, int(faceDown.size()) - 1)));
    return withRecord(player, {{"carddata", turn(player, position)}});
}

Json useSpecialEffects(Call& call) {
    requireRunning(call);
    const Player player = call.player();
    Json& saved = board(player);
    const int kind = call.integer("type");
    if (kind == kCharge) {
        require(saved.at("chargenum") == kFullCharge, "Gather three charges first.");
        // Emptied before the card is turned, so a gold card turned by this draw already counts as
        // the first of the next three.
        saved["chargenum"] = 0;
    } else {
        require(kind == kUnlock, "There is no such draw.");
        require(saved.at("unlocknum") == 1, "You have no unlock to use.");
        // Used up before the turn, so a row finished by this very card can earn a new unlock.
        saved["unlocknum"] = 0;
    }
    return withRecord(player, {{"carddata", turn(player, call.integer("cardid"))}});
}

Json buyUnlock(Call& call) {
    requireRunning(call);
    const Player player = call.player();
    Json& saved = board(player);
    // Checked before the charge, so nobody pays for a second unlock that could not be stored.
    require(saved.at("unlocknum") == 0, "You have an unlock already.");
    chargeDiamonds(player, settings(player.realm).at("unlockprice"));
    saved["unlocknum"] = 1;
    return withRecord(player);
}

/// Wares cost points: the second field of their price.
Json buyWare(Call& call) {
    requireRunning(call);
    const Player player = call.player();
    Json& saved = board(player);
    const int index = call.integer("index");
    require(index >= 0 && index < int(saved.at("items").size()), "There is no such ware.");
    Json& ware = saved["items"][std::size_t(index)];
    require(ware.at("have") == 1, "Sold out.");
    const std::string price = ware.at("price");
    int cost = std::stoi(split(price, "_").at(1));
    // "saleOff" is in tenths of the price: 8 makes 120 points into 96. The division cuts off, so 7
    // makes 125 into 87. Missing or 0 means full price.
    if (ware.value("saleOff", 0) != 0) cost = cost * ware.at("saleOff").get<int>() / 10;
    require(saved.at("score").get<int>() >= cost, "You need more points.");
    saved["score"] = saved.at("score").get<int>() - cost;
    ware["have"] = 0;
    Json reply =
        grant(player,
              {{.type = AwardType(ware.at("type").get<int>()), .id = ware.at("changeID"), .count = ware.at("count")}});
    return withRecord(player, reply);
}

// Fills all six places anew, so sold wares are replaced as well; the player's points stay as they
// are.
Json refreshShop(Call& call) {
    requireRunning(call);
    const Player player = call.player();
    chargeDiamonds(player, settings(player.realm).at("refreshmoney"));
    Json& saved = board(player);
    saved["items"] = newStock(player.realm);
    saved["nextfreshtime"] = nextMidnight(player.realm);
    return withRecord(player);
}

Json claimAreaAward(Call& call) {
    requireRunning(call);
    const Player player = call.player();
    Json& saved = board(player);
    const int tier = call.integer("idx");
    const Json tiers = settings(player.realm).at("areaaward");
    require(tier >= 0 && tier < int(tiers.size()), "There is no such award.");
    require(saved.at("claimed").at(std::size_t(tier)) == 0, "Already claimed.");
    // Claiming uses up no rows: with enough done, every tier can be claimed, each once.
    require(linesDone(saved) >= tiers.at(std::size_t(tier)).at("need"), "Finish more rows first.");
    saved["claimed"][std::size_t(tier)] = 1;
    return withRecord(player, grant(player, tiers.at(std::size_t(tier)).at("award").get<std::vector<Award>>()));
}

// The call matters, not the value: it runs while the program starts and enters this activity's
// record under its number.
const bool entryAdded = activityData::add(kActivity, entry);

const Registration registration({
    .name = "cardFlip",
    .actions = {{"UserActivity.extractOneCard", extractOneCard},
                {"UserActivity.useSpecialEffects", useSpecialEffects},
                {"UserActivity.buyCardActUnlockNum", buyUnlock},
                {"UserActivity.cardActBuyItem", buyWare},
                {"UserActivity.refreshCardActShop", refreshShop},
                {"UserActivity.getUserCardAreaAward", claimAreaAward}},
});

}  // namespace
}  // namespace velmora::server
