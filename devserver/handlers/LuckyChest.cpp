// The lucky chest: sixteen boxes over the sixteen prizes of the chest's level. A box gives one of the prizes not yet
// won, at random. A few boxes a day open free, then at the next price of the list, as far as it goes; all at once they
// come at a discount.

#include "game/Feature.h"

namespace velmora::server {
namespace {

constexpr int kBoxes = 16;
constexpr int kSettingsRow = -1;
constexpr int kExperiencePerBox = 10;

Json settings(const Realm& realm) {
    return parsed(realm.table("config_lucky_chest").row(kSettingsRow).at("data"));
}

int levelFor(const Realm& realm, int experience) {
    int level = 0;
    for (const Json& row : realm.table("config_lucky_chest").rows())
        if (row.at("id") >= 0 && row.at("exp") <= experience) level = std::max(level, row.at("id").get<int>());
    return level;
}

/// The prizes of the chest's level, in a new order.
Json newBoard(const Player& player, int level) {
    Json prizes = parsed(player.realm.table("config_lucky_chest").row(level).at("data"));
    for (std::size_t slot = prizes.size(); slot > 1; --slot)
        std::swap(prizes[slot - 1], prizes[std::size_t(player.realm.random(0, int(slot) - 1))]);
    return prizes;
}

/// "items", the prizes by slot; "opendBox" and "gotItems", lists of numbers from 1.
Json& chest(const Player& player) {
    Json& saved = player.document("luckyChest");
    if (!saved.contains("items")) {
        saved = {{"freeTime", toInt(player.realm.constant("luckBoxFreeTimes"))},
                 {"chestExp", 0},
                 {"chestLevel", 0},
                 {"rmbOpenTime", 0},
                 {"opendBox", Json::array()},
                 {"gotItems", Json::array()}};
        saved["items"] = newBoard(player, 0);
    }
    return saved;
}

std::string commaList(const Json& numbers) {
    std::string list;
    for (const Json& number : numbers)
        list += (list.empty() ? "" : ",") + number.dump();
    return list;
}

Json chestRecord(const Player& player) {
    const Json& saved = chest(player);
    return {{"uid", player.uid},
            {"freeTime", saved.at("freeTime")},
            {"chestExp", saved.at("chestExp")},
            {"chestLevel", saved.at("chestLevel")},
            {"items", jsonText(saved.at("items"))},
            {"opendBox", commaList(saved.at("opendBox"))},
            {"gotItems", commaList(saved.at("gotItems"))},
            {"rmbOpenTime", saved.at("rmbOpenTime")}};
}

/// The price of the next paid opening. The list holds the day's paid openings: the client shows no price past its end,
/// so none is taken there.
int priceOfOpening(const Json& prices, int paid) {
    require(paid >= 0 && paid < int(prices.size()), "No more boxes can be opened for diamonds today.");
    return prices.at(std::size_t(paid));
}

/// Opens the box and gives a prize not yet won.
Award openBox(const Player& player, int box) {
    Json& saved = chest(player);
    require(box >= 1 && box <= kBoxes, "There is no such box.");
    require(!holds(saved.at("opendBox"), box), "This box is open already.");
    std::vector<int> waiting;
    for (int slot = 1; slot <= int(saved.at("items").size()); ++slot)
        if (!holds(saved.at("gotItems"), slot)) waiting.push_back(slot);
    require(!waiting.empty(), "Every prize has been won.");
    const int slot = waiting.at(std::size_t(player.realm.random(0, int(waiting.size()) - 1)));

    saved["opendBox"].push_back(box);
    saved["gotItems"].push_back(slot);
    saved["chestLevel"] = levelFor(player.realm, addTo(saved["chestExp"], kExperiencePerBox));
    return saved.at("items").at(std::size_t(slot - 1)).get<Award>();
}

/// Takes a free opening, or else the next price.
void payForOpenings(const Player& player, int boxes, double discount) {
    Json& saved = chest(player);
    const int free = std::min(boxes, saved.at("freeTime").get<int>());
    const Json prices = settings(player.realm).at("openBoxPrice");
    double price = 0;
    for (int paid = 0; paid < boxes - free; ++paid)
        price += priceOfOpening(prices, saved.at("rmbOpenTime").get<int>() + paid);
    chargeDiamonds(player, int(std::floor(float(discount) * float(price))));
    addTo(saved["freeTime"], -free);
    addTo(saved["rmbOpenTime"], boxes - free);
}

Json withChest(const Player& player, Json reply) {
    reply["userLuckyChest"] = chestRecord(player);
    return reply;
}

Json getUserLuckyChest(Call& call) {
    return chestRecord(call.player());
}

Json openOneBox(Call& call) {
    const Player player = call.player();
    const int box = call.integer("index");
    require(box >= 1 && box <= kBoxes && !holds(chest(player).at("opendBox"), box), "This box is open already.");
    payForOpenings(player, 1, 1);
    return withChest(player, grant(player, {openBox(player, box)}));
}

Json openAllBox(Call& call) {
    const Player player = call.player();
    std::vector<int> closed;
    for (int box = 1; box <= kBoxes; ++box)
        if (!holds(chest(player).at("opendBox"), box)) closed.push_back(box);
    require(!closed.empty(), "Every box is open already.");
    payForOpenings(player, int(closed.size()), settings(player.realm).at("discount").get<double>());
    std::vector<Award> prizes;
    for (const int box : closed)
        if (chest(player).at("gotItems").size() < chest(player).at("items").size())
            prizes.push_back(openBox(player, box));
    return withChest(player, grant(player, prizes));
}

/// A fresh board of the chest's level, for diamonds.
Json resetChestUseRmb(Call& call) {
    const Player player = call.player();
    chargeDiamonds(player, settings(player.realm).at("resetPrice").get<int>());
    Json& saved = chest(player);
    saved["items"] = newBoard(player, saved.at("chestLevel"));
    saved["opendBox"] = saved["gotItems"] = Json::array();
    return chestRecord(player);
}

void beginDay(const Player& player) {
    Json& saved = chest(player);
    saved["freeTime"] = toInt(player.realm.constant("luckBoxFreeTimes"));
    saved["rmbOpenTime"] = 0;
}

const Registration registration({
    .name = "luckyChest",
    .actions = {{"UserLuckyChest.getUserLuckyChest", getUserLuckyChest},
                {"UserLuckyChest.openOneBox", openOneBox},
                {"UserLuckyChest.openAllBox", openAllBox},
                {"UserLuckyChest.resetChestUseRmb", resetChestUseRmb}},
    .beginDay = beginDay,
});

}  // namespace
}  // namespace velmora::server
