/*
 * Picks fighters for the rules and looks up the edge of one element over another. The first field
 * of a rule text chooses the case, and later fields carry its argument. Where a text says that
 * there is no rule, `preProcessTargets` leaves the candidates as they are, while `SecondTargets`
 * gives nobody. The edges are state shared by the whole file: `keZhi` has them read on its first
 * call and checks the tables' revision on each later one.
 */
#include "battle/core/rules/Targets.h"

#include <array>
#include <map>
#include <optional>

#include "battle/core/Battle.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "foundation/config/ConfigManager.h"
#include "platform/base/Numbers.h"

namespace velmora {
namespace {

/// The first field of `targetCS`.
enum class Preference {
    // These are the numbers written in the tables. 5 and 8 have no case, so `preferred` gives null
    // for them.
    Healthiest = 1,
    Weakest,
    LastAttacker,
    BiggestDamager,
    Carrier = 6,
    Monster,
    Hero = 9,
    MainCharacter,
};

/// The first field of `second_target`.
enum class SecondTarget {
    // Counted on from 1, so the order here is part of the table format.
    Attacker = 1,
    Targets,
    OwnTeam,
    TargetsTeam,
    OwnHealthiest,
    OwnWeakest,
    TargetsHealthiest,
    TargetsWeakest,
};

double hpShare(const RoleStateMachine* fighter) {
    return fighter->frm->hpPrecent();
}

/// A dead first fighter has to be beaten like any other.
RoleStateMachine* healthiestOf(const Fighters& fighters) {
    RoleStateMachine* pick = nullptr;
    // Shares of 0.5, 0.8 and 0.8 among the living give the second fighter, as an equal share does
    // not replace the pick.
    for (RoleStateMachine* fighter : fighters)
        if (!pick || (!fighter->isDie() && hpShare(fighter) > hpShare(pick))) pick = fighter;
    // A dead first fighter that nobody has beaten is still the pick here, and becomes null.
    return pick && !pick->isDie() ? pick : nullptr;
}

// Turns a null pick into an empty list, so that no null entry gets into a `Fighters`.
Fighters just(RoleStateMachine* fighter) {
    return fighter ? Fighters{fighter} : Fighters();
}

// Gives the first candidate that fits, or null when none does or the code is unknown.
RoleStateMachine* preferred(const FightRoleModel& self, const Fighters& candidates, const RuleText& rule) {
    const auto first = [&](auto test) -> RoleStateMachine* {
        const auto found = std::ranges::find_if(candidates, [&](RoleStateMachine* one) { return test(*one->frm); });
        return found == candidates.end() ? nullptr : *found;
    };
    switch (Preference(rule[0].toInt())) {
        case Preference::Healthiest: return healthiestOf(candidates);
        case Preference::Weakest: return weakestOf(candidates);
        case Preference::LastAttacker: return first([&](auto& one) { return one.rsm == self.lastAttacker; });
        case Preference::BiggestDamager: return first([&](auto& one) { return one.rsm == self.lastBiggestDamager; });
        // From "6_12_3" this passes on "12_3" whole, where the next two cases read field 1 alone
        // as a number.
        case Preference::Carrier: return first([&](auto& one) { return one.haveBuff(rule.from(1)); });
        case Preference::Monster: return first([&](auto& one) { return one.isMonster(rule[1].toInt()); });
        case Preference::Hero: return first([&](auto& one) { return one.isHero(rule[1].toInt()); });
        case Preference::MainCharacter: return first([](auto& one) { return one.role() != nullptr; });
    }
    return nullptr;
}

}  // namespace

RoleStateMachine* weakestOf(const Fighters& fighters) {
    RoleStateMachine* pick = nullptr;
    for (RoleStateMachine* fighter : fighters)
        if (!fighter->isDie() && (!pick || hpShare(fighter) < hpShare(pick))) pick = fighter;
    return pick;
}

Fighters getRoleByType(RoleStateMachine* from, RoleStateMachine* to, RoleGroup type, std::string_view more,
                       bool alsoDie) {
    if (!from) return {};
    Fighters found;
    // Appends to what is there, so that `Everybody` can gather both sides in one list.
    const auto take = [&](const Fighters& side) {
        found.reserve(found.size() + side.size());
        std::ranges::copy_if(side, std::back_inserter(found), [&](auto* one) { return alsoDie || !one->isDie(); });
    };
    switch (type) {
        // This case and the next return at once, so `alsoDie` has no say in them: a dead fighter
        // is given too.
        case RoleGroup::Self: return {from};
        case RoleGroup::Other: return just(to);
        case RoleGroup::OwnTeam: take(from->getTeammate()); break;
        case RoleGroup::OtherTeam: take(from->getEnermys()); break;
        case RoleGroup::OwnHeroesOfType:
            take(from->getTeammate());
            // The type is parsed once, in the capture, and not again for each fighter.
            std::erase_if(found, [heroType = parseInt(more)](auto* one) { return !one->frm->isHero(heroType); });
            break;
        case RoleGroup::Everybody:
            // The order of the sides comes from the model and does not depend on the side that
            // `from` is on.
            for (const bool isLeft : from->battle.model.sidesLeftFirst())
                take(from->battle.side(isLeft));
            break;
    }
    return found;
}

void preProcessTargets(const RoleStateMachine& self, Fighters& candidates, std::string_view targetS) {
    if (RuleText::isNone(targetS)) return;
    const RuleText& rule = RuleText::of(targetS);
    // Without a match the list stays whole, so a preference can narrow the choice but not empty
    // it.
    if (RoleStateMachine* found = preferred(*self.frm, candidates, rule)) candidates = {found};
}

Fighters SecondTargets(std::string_view secondTargets, RoleStateMachine& from, const Fighters& targets) {
    if (RuleText::isNone(secondTargets)) return {};
    const RuleText& rule = RuleText::of(secondTargets);
    // The first target stands for all of them. Without targets this list is empty, and the cases
    // that use it give nobody.
    const Fighters targetsTeam = targets.empty() ? Fighters() : targets.front()->getTeammate();
    switch (SecondTarget(rule[0].toInt())) {
        case SecondTarget::Attacker: return living({&from});
        case SecondTarget::Targets: return living(targets);
        case SecondTarget::OwnTeam: return living(from.getTeammate());
        case SecondTarget::TargetsTeam: return living(targetsTeam);
        case SecondTarget::OwnHealthiest: return just(healthiestOf(from.getTeammate()));
        case SecondTarget::OwnWeakest: return just(weakestOf(from.getTeammate()));
        case SecondTarget::TargetsHealthiest: return just(healthiestOf(targetsTeam));
        case SecondTarget::TargetsWeakest: return just(weakestOf(targetsTeam));
    }
    return {};
}

namespace {

// The edges are kept with the row that they were read from, so that they follow a reloading of the tables; the row is
// looked for again only once the tables have changed. The elements are small numbers, and are found in place.
constexpr int kElements = 8;
// `byElements` is indexed by attacker, then target. An unset place differs from an edge of 0,
// which is how a later entry for the same pair is told from the first.
struct Edges {
    std::array<std::array<std::optional<float>, kElements>, kElements> byElements;
    std::map<std::pair<int, int>, float> others;
};
// `readAt` is empty until the first reading, so that no revision can match it by chance.
struct KnownEdges {
    Row<config_base> source;
    std::optional<std::uint64_t> readAt;
    Edges edges;
};
KnownEdges knownEdges;

/// Apart from `keZhi`, which is asked at every hit and choice and so does no more than its look-up.
[[gnu::noinline]] void readEdges(std::uint64_t revision) {
    auto& [source, readAt, edges] = knownEdges;
    // When the tables have changed but this row has not, the parsed edges stay and only `readAt`
    // is renewed.
    if (auto row = tables().baseDic.find("kezhi"); row != source) {
        edges = {};
        // "1_2_0.3" puts 0.3 at [1][2], while "9_2_0.5" goes to `others`, since 9 is not below 8.
        for (const RuleText& entry : RuleText::of(row ? row->value() : "").split(',')) {
            if (entry.fieldCount() != 3) continue;
            const int from = entry[0].toInt(), to = entry[1].toInt();
            const float edge = entry[2].toFloat();
            const bool isSmall = from >= 0 && from < kElements && to >= 0 && to < kElements;
            // The first entry for a pair holds.
            if (!isSmall)
                edges.others.insert({{from, to}, edge});
            else if (auto& known = edges.byElements[std::size_t(from)][std::size_t(to)]; !known)
                known = edge;
        }
        // Set only after every entry has been read: if one throws, `source` and `readAt` stay old
        // and the next look-up reads the row again.
        source = std::move(row);
    }
    readAt = revision;
}

[[gnu::noinline]] double otherEdge(int from, int to) {
    const auto& others = knownEdges.edges.others;
    const auto found = others.find({from, to});
    return found == others.end() ? 0 : found->second;
}

}  // namespace

// The pair is ordered: an entry for 1 against 2 says nothing of 2 against 1, which gives 0 unless
// it has its own.
double keZhi(AtkType attacker, AtkType target) {
    if (const std::uint64_t revision = tables().revision(); knownEdges.readAt != revision) readEdges(revision);
    const int from = int(attacker), to = int(target);
    if (from >= 0 && from < kElements && to >= 0 && to < kElements)
        return knownEdges.edges.byElements[std::size_t(from)][std::size_t(to)].value_or(0);
    return otherEdge(from, to);
}

}  // namespace velmora
