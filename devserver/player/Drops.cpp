/*
 * Rolls awards from the rules in `config_drop` and adds up those that are alike. A rule keeps its
 * entries as parallel lists in text columns, where one index describes one entry. rollDrop either
 * picks one entry by weight or tries each by its own chance, as often as asked, and passes the
 * results through merged.
 */
#include "player/Drops.h"

#include <numeric>

#include "core/Text.h"

namespace velmora::server {
namespace {

/// With any other `weightType`, each entry's weight is its own chance in a hundred.
constexpr int kPickOne = 2;

std::vector<int> column(const Json& rule, const char* name) {
    return toInts(rule.value(name, ""));
}

Award rollEntry(const Realm& realm, const Json& rule, std::size_t index) {
    // Lists that are short or absent give 0 here, while the columns read with at() must reach as
    // far as "weight" or the roll throws.
    const auto optional = [&](const char* name) {
        const std::vector<int> values = column(rule, name);
        return index < values.size() ? values[index] : 0;
    };
    return {.type = AwardType(column(rule, "dropType").at(index)),
            .id = column(rule, "dropId").at(index),
            .count = realm.random(column(rule, "minCount").at(index), column(rule, "maxCount").at(index)),
            .star = optional("stars"),
            .evolve = optional("evolves"),
            .level = optional("color")};
}

auto kindOf(const Award& award) {
    return std::tuple(award.type, award.id, award.star, award.evolve, award.level);
}

}  // namespace

std::vector<Award> rollDrop(const Realm& realm, int dropId, int times) {
    // An id of 0 means no drop and needs no row.
    if (dropId == 0) return {};
    const Json& rule = realm.table("config_drop").row(dropId);
    const std::vector<int> weights = column(rule, "weight");

    std::vector<Award> awards;
    for (int time = 0; time < times; ++time) {
        if (rule.at("weightType") == kPickOne) {
            awards.push_back(rollEntry(realm, rule, pickByWeight(realm, weights)));
            continue;
        }
        // A weight of 30 hits on 1 to 30, so one time may yield several entries or none.
        for (std::size_t index = 0; index < weights.size(); ++index)
            if (realm.random(1, 100) <= weights[index]) awards.push_back(rollEntry(realm, rule, index));
    }
    return merged(awards);
}

std::vector<Award> merged(const std::vector<Award>& awards) {
    std::vector<Award> sums;
    for (const Award& award : awards) {
        // Sums stay in the order in which their kinds first appear. A count of 0 or less opens no
        // new sum.
        if (const auto alike = std::ranges::find(sums, kindOf(award), kindOf); alike != sums.end()) {
            alike->count += award.count;
        } else if (award.count > 0) {
            sums.push_back(award);
        }
    }
    return sums;
}

std::size_t pickByWeight(const Realm& realm, const std::vector<int>& weights) {
    // Weights 20, 30, 50 draw from 1 to 100: ticket 20 gives index 0, 21 gives 1 and 51 gives 2.
    // The weights must have a positive sum; the ticket never exceeds it, which ends the loop
    // within the list.
    int ticket = realm.random(1, std::reduce(weights.begin(), weights.end()));
    std::size_t index = 0;
    while ((ticket -= weights[index]) > 0)
        ++index;
    return index;
}

}  // namespace velmora::server
