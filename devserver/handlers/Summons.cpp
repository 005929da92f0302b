// The summons: the counters and the free chest, the draws of each row of the summon table from its drop rule, and the
// exchange of star tokens. The client shows those drop rules as the odds, so they are the odds.

#include "core/Text.h"
#include "game/Feature.h"
#include "handlers/HeroBreakShop.h"
#include "player/Drops.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

/// How a summon is paid for: by the row's normal price (which is also the free chest), by its advanced price, or with
/// diamonds. The featured row of the draw panel reads the second as ten draws at its advanced price.
enum class Pay { Normal = 1, Advanced = 2, Diamonds = 3 };

constexpr int kChestRow = 1, kTenChestsRow = 6;
constexpr std::array kEquipmentRows{2, 3}, kHeroRows{4, 5};
constexpr std::array kTenRows{3, 5, 6};
constexpr int kTen = 10;
constexpr int kDiamondPayment = 1;
/// The price of an item that is lacking, in tenths of the diamond price of the row.
constexpr int kShortfallShare = 10;
/// Every tenth summon of a kind brings one of its best.
constexpr int kSureEvery = 10;
constexpr int kSureHeroRank = 5, kSureEquipmentGrade = 3;
/// One star token for each hero that is called.
constexpr int kTokensPerHeroDraw = 1;

constexpr std::array kCounters{"lastFreeLotteryTime", "advancedLotteryTimes", "superLotteryTimes", "todayFreeTime"};

bool isIn(const auto& rows, int row) {
    return std::ranges::find(rows, row) != rows.end();
}

Json& counters(const Player& player) {
    Json& saved = player.document("lottery");
    for (const char* key : kCounters)
        if (!saved.contains(key)) saved[key] = 0;
    return saved;
}

Json getLottery(Call& call) {
    return counters(call.player());
}

struct FreeSummons {
    int interval = 0, perDay = 0;
};

FreeSummons freeSummons(const Realm& realm) {
    const std::vector<int> parts = toInts(realm.constant("freeLotteryTime"), "_");
    return {parts.at(0), parts.at(1)};
}

bool isChestFree(const Player& player) {
    const Json& saved = counters(player);
    const FreeSummons free = freeSummons(player.realm);
    return saved.at("todayFreeTime") < free.perDay &&
           saved.at("lastFreeLotteryTime").get<int>() + free.interval - player.realm.now() < 1;
}

struct Price {
    int itemId = 0;
    int amount = 0;
};

/// "0_10_14" is ten of item 14, and "1_280" is 280 diamonds.
Price priceOf(const Json& row, const char* column) {
    const std::vector<int> fields = toInts(row.value(column, ""), "_");
    require(fields.size() >= 2, "That summon cannot be paid for so.");
    if (fields.at(0) == kDiamondPayment) return {item::kDiamonds, fields.at(1)};
    return {fields.at(2), fields.at(1)};
}

/// What the summon screen asks for the items that are lacking once the player has agreed to it. The ten chests are
/// offered for keys alone.
void payAdvanced(const Player& player, int rowId, const Json& row) {
    const Price price = priceOf(row, "advancePrice");
    const int held = countOfItem(player, price.itemId);
    if (held >= price.amount || rowId == kTenChestsRow) return chargeItem(player, price.itemId, price.amount);
    require(held > 0, "Not enough materials.");
    chargeItem(player, price.itemId, held);
    chargeDiamonds(player, (price.amount - held) * (priceOf(row, "superPrice").amount / kShortfallShare));
}

void pay(const Player& player, int rowId, const Json& row, Pay way, bool isFeatured) {
    if (isFeatured) {
        const Price price = priceOf(row, way == Pay::Advanced ? "advancePrice" : "normalPrice");
        return chargeItem(player, price.itemId, price.amount);
    }
    switch (way) {
        case Pay::Normal: {
            if (rowId == kChestRow && isChestFree(player)) {
                Json& saved = counters(player);
                saved["lastFreeLotteryTime"] = player.realm.now();
                addTo(saved["todayFreeTime"], 1);
                return;
            }
            const Price price = priceOf(row, "normalPrice");
            return chargeItem(player, price.itemId, price.amount);
        }
        case Pay::Advanced: return payAdvanced(player, rowId, row);
        case Pay::Diamonds: return chargeDiamonds(player, priceOf(row, "superPrice").amount);
    }
}

int dropOf(const Json& row, Pay way) {
    const int normal = row.value("normalDropId", 0), advanced = row.value("advanceDropId", 0);
    const int main = normal ? normal : advanced;
    if (way == Pay::Advanced && advanced) return advanced;
    if (way == Pay::Diamonds) return row.value("superDropId", 0) ? row.at("superDropId").get<int>() : main;
    return main;
}

/// Null unless the item is a hero's shards.
const Json* heroOfShard(const Realm& realm, int itemId) {
    for (const Json& hero : realm.table("config_hero").rows())
        if (hero.at("chipId") == itemId) return &hero;
    return nullptr;
}

/// An entry of the rule as a whole hero or a piece of the best grades.
bool isOfTheBest(const Realm& realm, const Award& award) {
    if (award.type == AwardType::Equipment)
        return realm.table("config_equip").row(award.id).at("lv") >= kSureEquipmentGrade;
    const Json* hero = heroOfShard(realm, award.id);
    return hero && award.count >= hero->at("fragment") && hero->at("rank") >= kSureHeroRank;
}

/// One entry of a rule that picks one by weight; of the best entries only when it is sure, and when it has any.
Award drawOne(const Realm& realm, int dropId, bool onlyTheBest) {
    const Json& rule = realm.table("config_drop").row(dropId);
    const std::vector<int> types = toInts(rule.at("dropType").get<std::string>()),
                           ids = toInts(rule.at("dropId").get<std::string>()),
                           least = toInts(rule.at("minCount").get<std::string>()),
                           most = toInts(rule.at("maxCount").get<std::string>());
    std::vector<int> weights = toInts(rule.at("weight").get<std::string>());
    std::vector<Award> entries;
    for (std::size_t i = 0; i < ids.size(); ++i)
        entries.push_back(
            {.type = AwardType(types.at(i)), .id = ids[i], .count = realm.random(least.at(i), most.at(i))});
    if (onlyTheBest) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (!isOfTheBest(realm, entries[i])) weights[i] = 0;
    }
    if (std::ranges::all_of(weights, [](int weight) { return weight == 0; }))
        weights = toInts(rule.at("weight").get<std::string>());
    return entries.at(pickByWeight(realm, weights));
}

/// A new player's first summon of some rows calls a hero of the first lesson.
std::optional<Award> firstSummon(const Player& player, int rowId) {
    const Json heroes = parsed(player.realm.constant("firstSummons"));
    const std::string key = std::to_string(rowId);
    if (!heroes.contains(key)) return std::nullopt;
    Json& given = player.list("firstSummons");
    const int type = heroes.at(key);
    if (holds(given, type)) return std::nullopt;
    given.push_back(type);
    const Json& hero = player.realm.table("config_hero").row(type);
    return Award{.id = hero.at("chipId"), .count = hero.at("fragment")};
}

struct Drawn {
    Json awards = Json::array();
    Json shown = Json::array();
    Json heroes = Json::array();

    void add(const Json& granted) {
        for (const Json& record : granted.at("awards"))
            awards.push_back(record);
        for (const Json& entry : granted.at("del"))
            shown.push_back(entry);
    }
};

/// A hero who is new joins, and is shown as its shards with no count; one whom the player has comes as those shards.
void give(const Player& player, const Award& award, Drawn& drawn) {
    const Json* hero = award.type == AwardType::Item ? heroOfShard(player.realm, award.id) : nullptr;
    if (!hero || award.count < hero->at("fragment")) return drawn.add(grant(player, {award}));
    const int type = hero->at("id");
    if (!findHero(player, type)) {
        giveHero(player, type);
        drawn.heroes.push_back(heroRecord(player, heroByType(player, type)));
        drawn.shown.push_back(Award{.id = award.id, .count = 0});
        return;
    }
    drawn.add(grant(player, {{.id = award.id, .count = hero->at("fragment")}}));
}

Json doLottery(Call& call) {
    const Player player = call.player();
    const int rowId = call.integer("lotteryId");
    const Json* row = player.realm.table("config_lottery").find(rowId);
    require(row, "There is no such summon.");
    const int type = call.integer("type");
    require(type >= int(Pay::Normal) && type <= int(Pay::Diamonds), "That summon cannot be paid for so.");
    const Pay way = Pay(type);
    const bool isFeatured = rowId == toInt(player.realm.constant("lotteryPanel"));
    const int draws = isFeatured ? (way == Pay::Advanced ? kTen : 1) : (isIn(kTenRows, rowId) ? kTen : 1);

    pay(player, rowId, *row, way, isFeatured);
    Json& saved = counters(player);
    const char* counter = isIn(kEquipmentRows, rowId) ? "advancedLotteryTimes"
                          : isIn(kHeroRows, rowId)    ? "superLotteryTimes"
                                                      : nullptr;
    Drawn drawn;
    bool isLesson = false;
    for (int draw = 0; draw < draws; ++draw) {
        const bool isSure = counter && (saved.at(counter).get<int>() + draw + 1) % kSureEvery == 0;
        const std::optional<Award> first = draw == 0 ? firstSummon(player, rowId) : std::nullopt;
        isLesson = isLesson || first;
        give(player, first ? *first : drawOne(player.realm, dropOf(*row, way), isSure), drawn);
    }
    if (counter) addTo(saved[counter], draws);
    // A hero who has just joined comes with an offer of the break-through shop, but not in the middle of the first
    // lesson, whose next steps the offer would cover.
    if (!isLesson)
        for (const Json& hero : drawn.heroes)
            breakShop::offerFor(call, hero.at("heroType"));
    if (isIn(kHeroRows, rowId))
        drawn.awards.insert(drawn.awards.end(),
                            grant(player, {{.id = parsed(player.realm.constant("lotteryExchange")).at("moneyId"),
                                            .count = kTokensPerHeroDraw * draws}})
                                .at("awards"));
    return {{"awards", drawn.awards}, {"del", drawn.shown}, {"heros", drawn.heroes}, {"userLottery", saved}};
}

Json exchange(Call& call) {
    const Player player = call.player();
    const Json offer = parsed(player.realm.constant("lotteryExchange"));
    require(call.integer("lotteryId") == offer.at("lotteryId"), "That is not for exchange.");
    const Json* good = nullptr;
    for (const Json& each : offer.at("goods"))
        if (each.at("id") == call.integer("exchangeId")) good = &each;
    require(good, "That is not for exchange.");
    chargeItem(player, offer.at("moneyId"), good->at("price"));
    return grant(player, {{.id = good->at("id")}});
}

void resetFreeChests(const Player& player) {
    counters(player)["todayFreeTime"] = 0;
}

/// A veteran has summoned often, and opened the chest once today, long enough ago for another free opening.
void summonedOften(const Player& player) {
    constexpr int kEquipmentSummons = 47, kHeroSummons = 63;
    constexpr int kKeys = 12, kForgeScrolls = 14, kSummonScrolls = 16, kTokens = 35;
    Json& saved = counters(player);
    saved.update({{"lastFreeLotteryTime", player.realm.now() - freeSummons(player.realm).interval},
                  {"todayFreeTime", 1},
                  {"advancedLotteryTimes", kEquipmentSummons},
                  {"superLotteryTimes", kHeroSummons}});
    const Json firsts = parsed(player.realm.constant("firstSummons"));
    for (const Json& hero : firsts)
        if (!holds(player.list("firstSummons"), hero)) player.list("firstSummons").push_back(hero);
    const Json exchange = parsed(player.realm.constant("lotteryExchange"));
    const Json& chest = player.realm.table("config_lottery").row(kChestRow);
    const Json& forge = player.realm.table("config_lottery").row(kEquipmentRows[0]);
    const Json& heroes = player.realm.table("config_lottery").row(kHeroRows[0]);
    grant(player, {{.id = priceOf(chest, "normalPrice").itemId, .count = kKeys},
                   {.id = priceOf(forge, "normalPrice").itemId, .count = kForgeScrolls},
                   {.id = priceOf(heroes, "advancePrice").itemId, .count = kSummonScrolls},
                   {.id = exchange.at("moneyId"), .count = kTokens}});
}

const Registration registration({
    .name = "summons",
    .actions = {{"UserLottery.getUserLottery", getLottery},
                {"UserLottery.doLottery", doLottery},
                {"UserLottery.exchangeItem", exchange}},
    .seedVeteran = summonedOften,
    .beginDay = resetFreeChests,
});

}  // namespace
}  // namespace velmora::server
