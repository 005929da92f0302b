#include "battle/core/model/HeroRelationship.h"

#include "battle/core/model/FightRoleModel.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/KeptForTables.h"
#include "platform/base/Log.h"

namespace velmora {
namespace {

std::optional<HeroRelationship> bondAmong(const std::vector<int>& present, const Row<config_hero_relationship>& row) {
    HeroRelationship bond{row, {}, {}};
    for (const RuleText& hero : RuleText::of(row->heroIds).split(',')) {
        if (std::ranges::find(present, hero.toInt()) == present.end()) return std::nullopt;
        bond.heroIds.push_back(hero.toInt());
    }
    const std::vector<RuleText>& groups = RuleText::of(row->atts).split(';');
    if (groups.size() > bond.heroIds.size()) throw FormatError("It has buffs for more heroes than it names");
    for (std::size_t hero = 0; hero < groups.size(); ++hero)
        for (const RuleText& buffId : groups[hero].split(','))
            bond.heroBuffIds[bond.heroIds[hero]].push_back(buffId.toInt());
    return bond;
}

/// A row of bonds and the ids of the heroes that it names, none for one that is no number.
struct NamedHeroes {
    Row<config_hero_relationship> row;
    std::vector<std::optional<int>> heroIds;
};

/// Every row in table order, read once for the tables as they are: each wave of a fight looks at all of them, and
/// most name a hero who is not in it.
const std::vector<NamedHeroes>& rowsWithTheirHeroes() {
    thread_local KeptForTables<std::optional<std::vector<NamedHeroes>>> kept;
    std::optional<std::vector<NamedHeroes>>& rows = kept.get();
    if (!rows) {
        rows.emplace();
        for (auto& row : tables().heroRelationShip.rows()) {
            NamedHeroes& named = rows->emplace_back(NamedHeroes{std::move(row), {}});
            for (const RuleText& hero : RuleText::of(named.row->heroIds).split(','))
                named.heroIds.push_back(hero.tryInt());
        }
    }
    return *rows;
}

/// False where `bondAmong` would find a hero missing before anything else; an id that is no number is left to it,
/// which fails there as it reaches it.
bool mayBindAmong(const std::vector<int>& present, const NamedHeroes& named) {
    for (const std::optional<int>& hero : named.heroIds) {
        if (!hero) return true;
        if (std::ranges::find(present, *hero) == present.end()) return false;
    }
    return true;
}

}  // namespace

std::vector<HeroRelationship> HeroRelationship::getRelationShips(const std::vector<int>& heroIds) {
    std::vector<HeroRelationship> bonds;
    if (heroIds.empty()) return bonds;
    for (const NamedHeroes& named : rowsWithTheirHeroes()) {
        if (!mayBindAmong(heroIds, named)) continue;
        const Row<config_hero_relationship>& row = named.row;
        try {
            if (auto bond = bondAmong(heroIds, row)) bonds.push_back(std::move(*bond));
        } catch (const FormatError& error) {
            log::error("Hero relationship {} is ignored: {}", row->id, error.what());
        }
    }
    return bonds;
}

std::vector<HeroRelationship> HeroRelationship::within(const Wave& wave) {
    std::vector<int> heroIds;
    for (const auto& fighter : wave)
        if (fighter->hero()) heroIds.push_back(fighter->hero()->heroType);
    return getRelationShips(heroIds);
}

}  // namespace velmora
