#include "battle/core/model/HeroRelationship.h"

#include "battle/core/model/FightRoleModel.h"
#include "foundation/config/ConfigManager.h"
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

}  // namespace

std::vector<HeroRelationship> HeroRelationship::getRelationShips(const std::vector<int>& heroIds) {
    std::vector<HeroRelationship> bonds;
    if (heroIds.empty()) return bonds;
    for (const auto& row : tables().heroRelationShip.rows()) {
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
