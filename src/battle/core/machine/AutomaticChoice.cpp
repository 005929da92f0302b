/*
 * Picks a skill and then somebody to use it on for a fighter that acts by itself, unless a script
 * hook answers that it has chosen. The skill has to come first, since it says which side is aimed
 * at, and since picking a monster's skill also settles monsterSelectAI, whose row then narrows the
 * targets. Fighters other than monsters go by their first-skill setting and by the conditions of
 * their skills. The outcome lies in selectSkill and selectTarget of the fighter's model.
 */
#include "battle/core/machine/AutomaticChoice.h"

#include "battle/core/Battle.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/rules/Targets.h"
#include "foundation/config/ConfigManager.h"

namespace velmora {
namespace {

/// When a skill is worth using automatically; the first field of each part of its `condition`.
enum class SkillCondition { Always, SomebodyHurt, MpNotFull, MoreAliveThan };

// The hook goes by monster id, else by hero type, else by weapon class. Only a boolean true counts
// as a choice made; without a hook, without an answer or with one of another type, the fighter is
// left to the choice in chooseAutomatically.
bool scriptChooses(RoleStateMachine& fighter) {
    const FightRoleModel& frm = *fighter.frm;
    FightScripts& scripts = fighter.battle.scripts;
    const ScriptHook& hook = frm.cm()     ? scripts.hook("monsterSelect_", frm.cm()->id)
                             : frm.hero() ? scripts.hook("heroSelectSkillAndTarget_", frm.hero()->heroType)
                                          : scripts.hook("roleSelectSkillAndTarget_", frm.weaponClass());
    const Value answer = hook ? hook({forScript(&fighter)}).value_or(Value()) : Value();
    return answer.getIf<bool>() && answer.toBool();
}

bool holds(const RuleText& part, const RoleStateMachine& fighter) {
    // A first field that is no number becomes -1, which matches no case, so the part does not hold
    // and the skill is passed over.
    switch (SkillCondition(part[0].tryInt().value_or(-1))) {
        case SkillCondition::Always: return true;
        case SkillCondition::SomebodyHurt:
            return std::ranges::any_of(fighter.getTeammate(), [](const RoleStateMachine* mate) {
                return !mate->isDie() && mate->frm->currentHp < mate->frm->hpMax();
            });
        case SkillCondition::MpNotFull: return fighter.frm->ownTeam->currentMp() < TeamModel::MAX_MP_BAR;
        case SkillCondition::MoreAliveThan:
            // The count must be passed and not just reached: 3_2 holds with three living teammates
            // but not with two.
            return std::ranges::count_if(fighter.getTeammate(),
                                         [](const RoleStateMachine* mate) { return !mate->isDie(); }) > part[1].toInt();
    }
    return false;
}

bool roleSkillCanUse(const RoleStateMachine& fighter, const FightSkillModel& skill) {
    const std::string& condition = skill.get_skill().condition;
    const auto partHolds = [&](const RuleText& part) { return holds(part, fighter); };
    // The parts are joined by "and": 1;2 asks for a living, hurt teammate and also for room in the
    // MP bar. An empty condition leaves the matter to canUse.
    return (condition.empty() || std::ranges::all_of(RuleText::of(condition).split(';'), partHolds)) && skill.canUse();
}

/// The first usable active skill, else the dearest usable one, else the first.
SkillPtr bestSkill(const RoleStateMachine& fighter) {
    // Needs a skill in the list, which the caller has checked. The first one stands as the answer
    // without being asked whether it is usable.
    SkillPtr best = fighter.frm->getSkills().front();
    for (const SkillPtr& skill : fighter.frm->getSkills()) {
        if (!roleSkillCanUse(fighter, *skill)) continue;
        if (skill->is(SkillType::ACTIVE_SKILL)) return skill;
        // The first skill's cost is the mark to beat: if it is 30, a usable skill of 20 does not
        // replace it. At equal cost the earlier one stays.
        if (skill->mpMax() > best->mpMax()) best = skill;
    }
    return best;
}

SkillPtr roleAndHeroAutoSkill(const RoleStateMachine& fighter) {
    const std::vector<SkillPtr>& skills = fighter.frm->getSkills();
    if (skills.empty()) return nullptr;
    const int first = fighter.frm->NormalFirst();
    if (first == FightRoleModel::kAutomaticSkill) return bestSkill(fighter);
    // A setting beyond the list falls back to the first skill, as 5 does with three skills.
    const SkillPtr& wanted = skills[first < std::ssize(skills) ? first : 0];
    return roleSkillCanUse(fighter, *wanted) ? wanted : fighter.frm->firstNormalSkill();
}

SkillPtr monsterSelect(RoleStateMachine& monster) {
    FightRoleModel& frm = *monster.frm;
    if (SkillPtr skill = selectOneSkill(monster)) {
        // selectOneSkill has just put the chosen row's id into monsterSelectAI, so the use is
        // counted for that row, which stops being a candidate once its maxNumber is reached.
        ++frm.AIUseTime[frm.monsterSelectAI];
        return skill;
    }
    // A row may have been chosen whose skill the monster does not have, and its id would still be
    // set. With 0, targetPreference gives no rule, and the normal skill is not aimed by that row.
    frm.monsterSelectAI = 0;
    return frm.firstNormalSkill();
}

/// Of the living enemies, the best matched by element, then the most hurt, then the frailest; of equals the last.
RoleStateMachine* easiestPrey(const FightRoleModel& hunter, const Fighters& enemies) {
    // Each enemy's standing is worked out once, not at every comparison, and the dead are passed over in place.
    const AtkType element = hunter.getAtkType();
    RoleStateMachine* easiest = nullptr;
    std::tuple<int, double, double> least;
    for (auto enemy = enemies.rbegin(); enemy != enemies.rend(); ++enemy) {
        if ((*enemy)->isDie()) continue;
        const FightRoleModel& frm = *(*enemy)->frm;
        const double edge = keZhi(element, frm.getAtkType());
        // Tuples compare field by field, so the element outweighs health: an enemy of group 1 with
        // nearly full HP comes before one of group 2 that is almost dead.
        const auto standing = std::tuple(edge > 0 ? 1 : edge < 0 ? 3 : 2, frm.hpPrecent(), frm.hpMax());
        // Only a strictly smaller standing replaces the one held, which together with the walk
        // from the back lets the last of equals win.
        if (!easiest || standing < least) std::tie(easiest, least) = std::tuple(*enemy, standing);
    }
    return easiest;
}

RoleStateMachine* targetFor(RoleStateMachine& fighter, const FightSkillModel& skill) {
    const FightRoleModel& frm = *fighter.frm;
    if (skill.target() == SkillTarget::Self) return &fighter;
    const std::string& preference = targetPreference(frm, skill);
    // The target set in the fight model counts only for fighters of the left side that are no
    // monsters, and only while it lives. It goes before the candidates even if the preference has
    // dropped it from them.
    const auto chosenFirst = [&]() -> RoleStateMachine* {
        RoleStateMachine* first = fighter.battle.model.autlFightSelectTarget();
        return frm.isLeft && !frm.cm() && first && !first->isDie() ? first : nullptr;
    };
    // Most skills aimed at the other side have no preference, and their prey is found among the enemies in place.
    if (skill.target() == SkillTarget::OtherSide && RuleText::isNone(preference)) {
        RoleStateMachine* first = chosenFirst();
        return first ? first : easiestPrey(frm, fighter.getEnermys());
    }
    Fighters candidates = candidatesFor(fighter, skill);
    preProcessTargets(fighter, candidates, preference);
    if (skill.target() == SkillTarget::OwnSide) return pickAtRandom(fighter, candidates);
    if (skill.target() != SkillTarget::OtherSide) return nullptr;

    RoleStateMachine* first = chosenFirst();
    return first ? first : easiestPrey(frm, candidates);
}

}  // namespace

bool chooseAutomatically(RoleStateMachine& fighter) {
    if (scriptChooses(fighter)) return true;
    FightRoleModel& frm = *fighter.frm;
    frm.selectSkill = frm.cm() ? monsterSelect(fighter) : roleAndHeroAutoSkill(fighter);
    // Without a skill there is no target either, so the result below covers both cases.
    frm.selectTarget = frm.selectSkill ? targetFor(fighter, *frm.selectSkill) : nullptr;
    return bool(frm.selectTarget);
}

RoleStateMachine* pickAtRandom(const RoleStateMachine& chooser, const Fighters& candidates) {
    const int index = chooser.frm->rand(int(candidates.size()));
    return candidates.empty() ? nullptr : candidates[index];
}

Fighters candidatesFor(RoleStateMachine& fighter, const FightSkillModel& skill) {
    switch (skill.target()) {
        case SkillTarget::Self: return {&fighter};
        case SkillTarget::OwnSide: return living(fighter.getTeammate());
        case SkillTarget::OtherSide: return living(fighter.getEnermys());
    }
    return {};
}

const std::string& targetPreference(const FightRoleModel& fighter, const FightSkillModel& skill) {
    // Returned by reference, so it has to outlive the call.
    static const std::string none;
    if (!fighter.cm()) return skill.targetCS();
    // The row's text stays with its table, which holds the row beyond this handle.
    return fighter.monsterSelectAI > 0 ? tables().monsterAIDic.at(fighter.monsterSelectAI)->target : none;
}

}  // namespace velmora
