/*
 * Judges a finished fight by its stage's conditions and records the outcome as JSON members.
 * `judgeStars` takes the conditions in order and stops at the first that fails, so a later one
 * cannot make up for an earlier one. `metConditions` reads the same members back through their
 * shared key prefix.
 */
#include "campaign/StageStars.h"

#include <algorithm>

#include "platform/base/Text.h"

namespace velmora {
namespace {

constexpr std::string_view _keyStarOk = "ok";
constexpr int kConditionsPerStage = 2;
constexpr int kElements = 6;

enum class StarCondition { FewFallen = 1, FewRounds, OneElement, OneElementB, OneElementC, PartySize };

bool isAllOfElement(const FightSummary& fight, int element) {
    return std::ranges::all_of(fight.units, [element](RoleAttackType unit) {
        // The units carry flags: element 3 matches a unit whose value is 4. An element outside 1
        // to 6 matches no unit.
        return element >= 1 && element <= kElements && int(unit) == 1 << (element - 1);
    });
}

bool isMet(const JsonData& condition, bool isFirst, const FightSummary& fight) {
    const int value = condition["value"].toInt(), partySize = int(fight.units.size());
    switch (StarCondition(condition["type"].toInt())) {
        case StarCondition::FewFallen: return fight.fallen <= value;
        case StarCondition::FewRounds: return fight.rounds <= value;
        case StarCondition::OneElement:
        case StarCondition::OneElementB:
        case StarCondition::OneElementC: return isAllOfElement(fight, value);
        // As the first condition the value is an upper limit, as the second an exact size: with 3,
        // a party of two passes the first and fails the second.
        case StarCondition::PartySize: return isFirst ? partySize <= value : partySize == value;
    }
    // Reached for a type without an enumerator; such a condition counts as not met and so ends the
    // judging.
    return false;
}

}  // namespace

void judgeStars(const JsonData& conditions, const FightSummary& fight, JsonData& result) {
    int met = 0;
    for (; met < std::min(conditions.Count(), kConditionsPerStage) && isMet(conditions[met], met == 0, fight); ++met) {
        const int type = conditions[met]["type"].toInt();
        // Type 4 is stored as "ok4": 4. The value repeats the type so that `metConditions` need
        // not cut it out of the key.
        result.set(std::string(_keyStarOk) + std::to_string(type), type);
    }
    // One star is for the win itself, so two conditions met give 3.
    result.set("star", 1 + met);
}

std::string metConditions(const JsonData& result) {
    std::vector<std::string> types;
    for (const auto& [key, value] : result.members())
        if (key.starts_with(_keyStarOk)) types.push_back(value.toText());
    return text::join(types, ",");
}

}  // namespace velmora
