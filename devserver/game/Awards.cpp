/*
 * Adds awards to a player and takes costs from them. `grant` passes each award to the feature that
 * handles its type; an item goes to experience, a feature, a profile currency or a stack in the
 * bag, tried in that order. Costs go through `chargeItem`, which picks the profile field or the
 * stack, and `take`, which refuses before anything is subtracted.
 */
#include "game/Awards.h"

#include "core/Refusal.h"
#include "game/Feature.h"

namespace velmora::server {
namespace {

struct Currency {
    int itemId;
    const char* field;
    const char* shortage;
};

constexpr std::array kCurrencies{Currency{item::kGold, "coin", "Not enough gold."},
                                 Currency{item::kDiamonds, "rmb", "Not enough diamonds."},
                                 Currency{item::kEnergy, "energy", "Not enough energy."}};

// Null means that the item lies in the bag as a stack.
const Currency* currencyOf(int itemId) {
    const auto found = std::ranges::find(kCurrencies, itemId, &Currency::itemId);
    return found == kCurrencies.end() ? nullptr : &*found;
}

// Adds an empty stack when there is none. The reference points into the bag's array, so adding
// another stack may invalidate it.
Json& stackOf(const Player& player, int itemId) {
    if (Json* held = findBy(player.items(), "itemType", itemId)) return *held;
    return player.items().emplace_back(
        Json{{"id", player.newRecordId()}, {"uid", player.uid}, {"itemType", itemId}, {"num", 0}});
}

void take(Json& held, int amount, const std::string& shortage) {
    // A negative amount would add to what is held, so it ends as a fault and not as a refusal.
    if (amount < 0) throw std::invalid_argument("A cost cannot be negative");
    require(held >= amount, shortage);
    addTo(held, -amount);
}

std::vector<Json> giveItem(const Player& player, const Award& award) {
    if (award.id == item::kExperience) {
        gainExperience(player, award.count);
        return {};
    }
    for (const Feature* feature : Feature::all()) {
        if (const auto giver = feature->items.find(award.id); giver != feature->items.end()) {
            giver->second(player, award.count);
            return {};
        }
    }
    if (const Currency* currency = currencyOf(award.id)) {
        addTo(player.profile()[currency->field], award.count);
        return {};
    }
    // Throws for an unknown item before a stack is made for it.
    player.realm.table("config_item").row(award.id);
    Json& stack = stackOf(player, award.id);
    addTo(stack["num"], award.count);
    // Copied after adding, so the record holds the new total: 3 held and 2 given make `num` 5.
    return std::vector(1, stack);
}

std::vector<Json> give(const Player& player, const Award& award) {
    if (award.count < 0) throw std::invalid_argument("An award cannot be negative");
    if (award.type == AwardType::Item) return giveItem(player, award);
    for (const Feature* feature : Feature::all())
        if (const auto giver = feature->awards.find(award.type); giver != feature->awards.end())
            return giver->second(player, award);
    throw std::invalid_argument("No feature gives awards of type " + std::to_string(int(award.type)));
}

}  // namespace

// `awards` is a copy, so the raised levels and stars reach "del" without touching the caller's
// list. An item given twice yields two records, the later one with the higher total.
Json grant(const Player& player, std::vector<Award> awards) {
    Json records = Json::array();
    for (Award& award : awards) {
        // The list that is shown must say what was given, and neither of these begins at 0.
        if (award.type == AwardType::Gem) award.level = std::max(1, award.level);
        if (award.type == AwardType::Rune) award.star = std::max(1, award.star);
        for (const Json& record : give(player, award))
            records.push_back({{"type", award.type}, {"data", record}});
    }
    return {{"awards", records}, {"del", awards}};
}

void gainExperience(const Player& player, int experience) {
    const Table& levels = player.realm.table("config_level");
    Json& profile = player.profile();
    addTo(profile["exp"], experience);
    // Experience is a running total that levels do not use up. At level 4 with 120, where level 5
    // needs 100 and level 6 needs 150, one turn raises the level and the next stops. The loop also
    // ends when the table has no next row.
    while (const Json* next = levels.find(player.level() + 1)) {
        if (profile["exp"] < next->at("exp")) break;
        addTo(profile["level"], 1);
        // Nothing caps this, so energy may rise above `fullEnergy`.
        addTo(profile["energy"], next->value("gotEnergy", 0));
    }
}

void chargeGold(const Player& player, int amount) {
    chargeItem(player, item::kGold, amount);
}

void chargeDiamonds(const Player& player, int amount) {
    chargeItem(player, item::kDiamonds, amount);
}

void chargeEnergy(const Player& player, int amount) {
    chargeItem(player, item::kEnergy, amount);
}

void chargeItem(const Player& player, int itemId, int count) {
    // Time spent with full energy earns none.
    if (itemId == item::kEnergy && countOfItem(player, itemId) >= fullEnergy(player))
        player.profile()["lastEnergyTime"] = player.realm.now();
    // Has to stay below the energy test: with 60 of 60 held and a cost of 6, a later test would
    // see 54 and leave `lastEnergyTime` as it was.
    if (const Currency* currency = currencyOf(itemId))
        return take(player.profile()[currency->field], count, currency->shortage);
    take(stackOf(player, itemId)["num"], count, "Not enough materials.");
}

int countOfItem(const Player& player, int itemId) {
    if (const Currency* currency = currencyOf(itemId)) return player.profile().at(currency->field);
    const Json* stack = findBy(player.items(), "itemType", itemId);
    return stack ? stack->at("num").get<int>() : 0;
}

int itemOfStack(const Player& player, int stackId) {
    const Json* stack = findBy(player.items(), "id", stackId);
    require(stack, "Not enough materials.");
    return stack->at("itemType");
}

int fullEnergy(const Player& player) {
    return player.realm.table("config_level").row(player.level()).at("energyMax");
}

}  // namespace velmora::server
