/*
 * Draws line-ups, skills and targets from one seeded generator and plays a battle with them step
 * by step. All draws share that generator, so a fight repeats only if the same calls come in the
 * same order; an added or moved draw changes everything drawn after it. The play loop lets the
 * player act, then advances the battle, until the battle is over.
 */
#pragma once

#include <fmt/format.h>

#include <random>
#include <string>
#include <utility>

#include "battle/core/Battle.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/FightSkillModel.h"
#include "battle/core/record/FightRecord.h"
#include "battle/core/setup/ComputedFight.h"
#include "battle/core/setup/Teams.h"
#include "foundation/config/ConfigManager.h"

// Random fights for the replay tests.
namespace velmora {

/// Makes teams from the sample tables, and the choices of a restless player.
class Dice {
public:
    explicit Dice(int seed) : random_(unsigned(seed)) {}

    // Gives 0 up to range - 1. A range of 0 would divide by zero, so callers check first where a
    // list can be empty.
    int below(std::size_t range) { return int(random_() % range); }
    template <class List>
    auto oneOf(const List& list) {
        return list[std::size_t(below(std::size(list)))];
    }

    // At level 20 this may give "1001@20,blade@20"; about one fighter in eight is a main
    // character.
    std::string party(int level) {
        const char* const kMainCharacters[] = {"blade", "staff", "bow"};
        return wave(level, [&] {
            return below(8) == 0 ? oneOf(kMainCharacters) : std::to_string(oneOf(tables().heroDic.rows())->id);
        });
    }

    std::string monsters(int level) {
        const auto monster = [&] { return fmt::format("m{}", oneOf(tables().monsterDic.rows())->id); };
        std::string waves = wave(level, monster);
        // One to three waves in all, as in "m1@7,m2@7/m4@7".
        for (int more = below(3); more > 0; --more)
            waves += '/' + wave(level, monster);
        return waves;
    }

    std::pair<SkillPtr, RoleStateMachine*> choiceFor(RoleStateMachine& fighter) {
        SkillPtr skill = oneOf(fighter.frm->getSkills());
        if (!skill->canUse() || !skill->is(SkillType::ACTIVE_SKILL)) skill = fighter.frm->firstNormalSkill();
        if (skill->target() == SkillTarget::Self) return {skill, &fighter};
        const bool isFriendly = skill->target() == SkillTarget::OwnSide;
        const Fighters targets = living(isFriendly ? fighter.getTeammate() : fighter.getEnermys());
        // With nobody left to aim at, the fighter stands in, which keeps the pointer valid and
        // avoids a draw from an empty list.
        return {skill, targets.empty() ? &fighter : oneOf(targets)};
    }

    void meddle(Battle& battle) {
        // Each setting changes with a chance of 1 in 60 while a fighter waits, and 1 in 300
        // otherwise. A change returns at once, so no skill is chosen in that step.
        switch (below(battle.model.waitingfor() ? 60 : 300)) {
            case 0: return battle.setAuto(below(2) == 0);
            case 1: return battle.setFirstTarget(oneOf(battle.rightRoles()));
            case 2: {
                FightRoleModel& fighter = *oneOf(battle.leftRoles())->frm;
                return battle.setFirstSkill(fighter, below(3));
            }
        }
        if (!battle.isOfferingSkills() || !battle.model.waitingfor() || below(3) != 0) return;
        const auto [skill, target] = choiceFor(*battle.model.waitingfor());
        battle.choose(*battle.model.waitingfor(), skill, *target);
    }

private:
    template <class Pick>
    std::string wave(int level, Pick pick) {
        std::string fighters;
        // The count runs down to 1, where the comma is left out.
        for (int count = 1 + below(5); count > 0; --count)
            fighters += fmt::format("{}@{}{}", pick(), level, count > 1 ? "," : "");
        return fighters;
    }

    std::mt19937 random_;
};

/// Fights as a restless player would, with choices and changed settings, and the first skills that they stored.
inline ComputedFight playByHand(BattleSetup setup, Dice& player) {
    FightRecord record;
    setup.firstSkills = {[&](const std::string&, int fallback) { return player.below(4) == 0 ? 1 : fallback; },
                         [](const std::string&, int) {}};
    prepareFight(setup, &record);
    Battle battle(std::move(setup));
    for (int steps = 0; battle.phase() != Battle::Phase::Over; ++steps) {
        if (steps == Battle::kStepLimit) throw StateError("The fight does not come to an end");
        if (battle.phase() == Battle::Phase::Fighting && !battle.thisSceneFinish()) player.meddle(battle);
        battle.advance();
    }
    // The outcome has to be logged before the save, which packs the entries and empties the
    // record.
    record.logFightFinish(FightOutcome{battle.leftWon()});
    return {battle.leftWon(), battle.totalRound, record.saveFightLog().value()};
}

}  // namespace velmora
