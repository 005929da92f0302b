// The commissions: pieces of the kinds that a commission asks for go out on it for its duration, and come back with
// coins that grow with how well they fit and how far they have grown. The VIP level allows a few a day to be finished
// at once for diamonds, fewer the less time is left.

#include "core/Text.h"
#include "game/Feature.h"
#include "player/Equipment.h"

namespace velmora::server {
namespace {

/// The coins that a commission pays.
constexpr int kCommissionCoins = 7;

/// "tasks": by commission id, "es" (the pieces in its slots) and "st" (its start) while it runs.
Json& commissions(const Player& player) {
    // Fills in both fields the first time, so later reads with `at` find them. The reference is to
    // the player's stored document, so the handlers below change the saved state by writing
    // through it.
    Json& saved = player.document("weituo");
    if (!saved.contains("tasks")) saved = {{"tasks", Json::object()}, {"today_buy_time", 0}};
    return saved;
}

Json record(const Player& player) {
    const Json& saved = commissions(player);
    // An empty set of tasks goes out as an empty string, not as the text {}.
    return {{"tasks", saved.at("tasks").empty() ? std::string() : jsonText(saved.at("tasks"))},
            {"today_buy_time", saved.at("today_buy_time")}};
}

const Json& rowOf(const Realm& realm, int id) {
    const Json* row = realm.table("config_weituo_task").find(id);
    require(row != nullptr, "There is no such commission.");
    return *row;
}

// An "es" of "12,0,7" gives 12 and 7: a 0 marks an empty slot, so the slot positions are lost
// here.
std::vector<int> piecesIn(const Json& entry) {
    std::vector<int> ids;
    for (const std::string& part : split(entry.value("es", std::string()), ","))
        if (!part.empty() && part != "0") ids.push_back(toInt(part));
    return ids;
}

// An entry keeps its pieces until getTaskAward erases it, so a piece counts as out even after the
// time is up, while the award is uncollected.
bool isOut(const Player& player, int piece) {
    for (const auto& [id, entry] : commissions(player).at("tasks").items())
        if (std::ranges::count(piecesIn(entry), piece) > 0) return true;
    return false;
}

/// The same reckoning as the client's: the average fit and growth over every slot.
int payoutOf(const Player& player, const Json& row, const Json& entry) {
    // A row of "50_101,102;20_103" is read as 50 for kinds 101 and 102, and 20 for kind 103.
    std::vector<std::pair<int, std::vector<std::string>>> scores;
    for (const std::string& part : split(row.at("score_equips").get<std::string>(), ";")) {
        const auto cut = part.find('_');
        if (cut != std::string::npos) scores.emplace_back(toInt(part.substr(0, cut)), split(part.substr(cut + 1), ","));
    }
    const auto slots = split(entry.at("es").get<std::string>(), ",");
    int fit = 0, growth = 0;
    for (const int id : piecesIn(entry)) {
        const Json& piece = pieceById(player, id);
        growth +=
            piece.at("level").get<int>() + 10 * piece.at("evolveLevel").get<int>() + 20 * piece.at("star").get<int>();
        // The kinds were split out of text, so the number is compared as its JSON text. The first
        // group that lists the kind sets the score.
        const std::string kind = piece.at("equipType").dump();
        for (const auto& [score, kinds] : scores) {
            if (std::ranges::count(kinds, kind) == 0) continue;
            fit += score;
            break;
        }
    }
    // Empty slots count too, so they pull both averages down. The floor of 1 rules out a division
    // by zero.
    const int count = std::max(1, int(split(row.at("equip_type").get<std::string>(), "_").size()));
    // Both averages are whole divisions. With two slots, a fit of 50 and a growth of 60 give 25
    // and 30; a base_coin of 10 and a base_score of 50 then pay 1.25 * (10 * 80) = 1000 coins.
    return int((double(fit / count) / 100 + 1) *
               (row.at("base_coin").get<double>() * (row.at("base_score").get<int>() + growth / count)));
}

Json getUserWeiTuoTask(Call& call) {
    return record(call.player());
}

Json startOneTask(Call& call) {
    const Player player = call.player();
    const Json& row = rowOf(player.realm, call.integer("taskId"));
    require(player.level() >= row.at("open_level"), "Your level is too low for this commission.");
    Json& tasks = commissions(player)["tasks"];
    const std::string key = row.at("id").dump();
    // Only an entry with "st" blocks a new start, and a finished commission keeps its "st" until
    // its award is taken.
    require(!tasks.contains(key) || !tasks.at(key).contains("st"), "This commission is under way.");

    const auto kinds = split(row.at("equip_type").get<std::string>(), "_");
    const auto slots = split(call.text("equips"), ",");
    require(slots.size() == kinds.size(), "Every slot needs a place in the list.");
    int sent = 0;
    std::vector<int> seen;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot] == "0") continue;
        const int id = toInt(slots[slot]);
        const Json& piece = pieceById(player, id);
        const Json& kind = player.realm.table("config_equip").row(piece.at("equipType"));
        require(kind.at("type").dump() == kinds[slot], "That piece does not fit this slot.");
        // isOut sees only what is saved, so `seen` is needed to refuse one piece named twice in
        // the same list.
        require(!isOut(player, id) && std::ranges::count(seen, id) == 0, "That piece is out on a commission.");
        seen.push_back(id);
        ++sent;
    }
    require(sent > 0, "Put a piece into a slot first.");
    tasks[key] = {{"es", call.text("equips")}, {"st", player.realm.now()}};
    return record(player);
}

Json finishWithRMB(Call& call) {
    const Player player = call.player();
    const Json& row = rowOf(player.realm, call.integer("taskId"));
    Json& saved = commissions(player);
    Json& entry = saved["tasks"][row.at("id").dump()];
    require(entry.is_object() && entry.contains("st"), "This commission has not been sent.");
    const int needed = row.at("need_time"), elapsed = player.realm.now() - entry.at("st").get<int>();
    require(elapsed < needed, "This commission is done already.");

    const int vip = player.document("vip").value("level", 0);
    const Json factors = parsed(player.realm.table("config_vip").row(vip).at("weituo_rmb_buy_time"));
    const int bought = saved.at("today_buy_time");
    // The list has one price factor for each purchase of the day, so its length is the daily limit
    // and `bought` picks the next factor.
    require(factors.is_array() && bought < int(factors.size()), "No more commissions can be finished today.");
    const double left = 1 - double(elapsed) / needed;
    // With 900 of 3600 gone, a finish_rmb of 40 and a factor of 2, the price is 0.75 * 80 = 60
    // diamonds; fractions are dropped.
    chargeDiamonds(player,
                   int(left * (row.at("finish_rmb").get<double>() * factors.at(std::size_t(bought)).get<int>())));
    // Moving the start back makes getTaskAward's check hold at once, as it then sees exactly
    // need_time elapsed. The award itself still has to be claimed.
    entry["st"] = player.realm.now() - needed;
    addTo(saved["today_buy_time"], 1);
    return record(player);
}

Json getTaskAward(Call& call) {
    const Player player = call.player();
    const Json& row = rowOf(player.realm, call.integer("taskId"));
    Json& tasks = commissions(player)["tasks"];
    const std::string key = row.at("id").dump();
    require(tasks.contains(key) && tasks.at(key).contains("st"), "This commission has not been sent.");
    require(player.realm.now() - tasks.at(key).at("st").get<int>() >= row.at("need_time"),
            "This commission is not done yet.");

    // The payout reads the entry, so it comes before the erase, which also frees the pieces and
    // lets the commission be sent again.
    const int coins = payoutOf(player, row, tasks.at(key));
    tasks.erase(key);
    Json reply = grant(player, {{.id = item::kGold, .count = coins}});
    reply["gotCoin"] = coins;
    reply["del"] = Json::array();
    reply["tasks"] = record(player);
    return reply;
}

void beginDay(const Player& player) {
    // Only the count of purchases starts over; commissions under way run on across days.
    commissions(player)["today_buy_time"] = 0;
}

const Registration registration({
    .name = "commissions",
    .actions = {{"UserWeiTuoTask.getUserWeiTuoTask", getUserWeiTuoTask},
                {"UserWeiTuoTask.startOneTask", startOneTask},
                {"UserWeiTuoTask.finishWithRMB", finishWithRMB},
                {"UserWeiTuoTask.getTaskAward", getTaskAward}},
    .beginDay = beginDay,
});

}  // namespace
}  // namespace velmora::server
