/*
 * Opens a wave in three passes over both sides, in the order that sidesLeftFirst gives. The first
 * makes the living wait, buffs them and runs the start actions of a side that is new; the second
 * runs the follow-up actions once both sides stand buffed; the third appoints leaders. The
 * isLeader flag of a side's front fighter links the passes: the first reads it to tell a new side
 * from one that stayed, so it may be set only in the last. Buff lists and leader skills are text
 * from the tables, parsed here as they are applied.
 */
#include "battle/core/FightStart.h"

#include <array>

#include "battle/core/Battle.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/rules/SpecialActions.h"
#include "battle/core/rules/Targets.h"
#include "foundation/config/ConfigManager.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "player/records/AttributeSet.h"

namespace velmora {
namespace {

/// A leader skill for the team is "who_filter_fightType".
constexpr std::size_t kTeamSkillFields = 3;
constexpr int kAnyFightType = 999;

/// Calls `take` with each piece of the text between separators, empty ones too, as views into the text.
template <class Take>
void forEachPiece(std::string_view text, char separator, Take take) {
    // The last piece has no separator after it, so it is taken after the loop: "a,,b" gives "a",
    // "" and "b", and an empty text gives one empty piece.
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        take(text.substr(0, end));
    take(text);
}

template <class Give>
void forEachBuffId(std::string_view list, Give give) {
    // Without this, an empty list would come through as one empty id.
    if (list.empty()) return;
    // The guard sits around each id, so a bad one does not cost the fighter those after it.
    forEachPiece(list, ',', [&](std::string_view id) { log::guarded([&] { give(parseInt(id)); }); });
}

void giveOpeningBuffs(RoleStateMachine& fighter) {
    const FightRoleModel& frm = *fighter.frm;
    const FightSceneModel& model = fighter.battle.model;
    for (const int id : model.team(frm.isLeft).addBuffs)
        addOneAddBuff(fighter, tables().addBuffDic.at(id)->my_buffs, 0, AttSource::Buff);
    for (const int id : model.team(!frm.isLeft).addBuffs)
        addOneAddBuff(fighter, tables().addBuffDic.at(id)->enemy_buffs, 0, AttSource::Buff);
    // A set passes its own strength on to its buffs, where the team lists above pass 0.
    for (const auto& set : frm.coordinatesNow)
        addOneAddBuff(fighter, set->buffers(), set->cuilian, AttSource::Buff);
    if (!frm.isLeft && frm.cm()) addOneAddBuff(fighter, frm.cm()->initBuff, 0, AttSource::Base);
}

void openFor(const Fighters& side) {
    // Read once for the whole side from its front fighter, so a side must not be empty.
    const bool isNewOnField = !side.front()->frm->isLeader;
    for (RoleStateMachine* fighter : side) {
        if (fighter->isDie()) continue;
        fighter->translateTo(RoleStateNames::wait);
        giveOpeningBuffs(*fighter);
        if (isNewOnField) FightStartSpecialAction(*fighter);
    }
}

/// A filter can ask whether a fighter leads: of the first side's leader it is not yet true, of the other's it is.
void appointLeaders(RoleStateMachine& first, RoleStateMachine& second) {
    if (!first.frm->isLeader) addLeaderAtt(first);
    first.frm->isLeader = true;
    // The exchange raises the flag before the skill is applied, and its old value keeps a leader
    // from an earlier wave from being served twice.
    if (!std::exchange(second.frm->isLeader, true)) addLeaderAtt(second);
}

void giveLeaderItsBuffs(RoleStateMachine& leader, const SkillPtr& skill) {
    const FightTarget self(&leader);
    forEachBuffId(skill->get_skill().passiveAttId_Json()["buffs"].toText(), [&](int id) {
        const auto buff = newBuff(id, nullptr, 0);
        buff->bufferFrom = leader.frm.get();
        leader.frm->addBuffer(buff, &self, true, AttSource::Base);
        buff->fsmm = skill;
    });
}

void applyLeaderSkill(RoleStateMachine& leader, const SkillPtr& skill) {
    std::array<std::string_view, kTeamSkillFields> fields;
    std::size_t count = 0;
    forEachPiece(skill->get_skill().special, '_', [&](std::string_view field) {
        // Surplus fields are counted but not stored, so "1_2_3_4" counts four and is not mistaken
        // for a team skill.
        if (count < kTeamSkillFields) fields[count] = field;
        ++count;
    });
    if (count != kTeamSkillFields) return giveLeaderItsBuffs(leader, skill);

    const int fightType = parseInt(fields[2]);
    // With "0_x_999" the fight's type does not matter; with "0_x_4" the skill works only where the
    // played type is FightType::Battle.
    if (fightType != kAnyFightType && FightType{fightType} != leader.battle.model.playedType()) return;
    const auto attributes = toAttributeBlock(skill->get_skill().passiveAttId_Json()["baseAtt"]);
    const Fighters candidates = getRoleByType(&leader, nullptr, RoleGroup{parseInt(fields[0])});
    for (const RoleStateMachine* follower : filterRole(candidates, fields[1]))
        follower->frm->addAtt(attributes.get(), AttSource::Base);
}

}  // namespace

void openWave(Battle& battle) {
    const auto sides = battle.model.sidesLeftFirst();
    for (const bool isLeft : sides)
        openFor(battle.side(isLeft));
    // Unlike openFor, this pass skips neither the fallen nor a side that stayed on.
    for (const bool isLeft : sides)
        for (RoleStateMachine* fighter : battle.side(isLeft))
            FightStartSpecialActionSecond(*fighter);
    appointLeaders(*battle.side(sides[0]).front(), *battle.side(sides[1]).front());
}

void addOneAddBuff(RoleStateMachine& fighter, std::string_view addbuffs, int cuilian, AttSource type) {
    forEachBuffId(addbuffs, [&](int id) {
        const auto buff = newBuff(id, causedBy(&fighter, &fighter), fighter.frm->currentRound);
        // Set before addBuffer, so that the buff already has its strength when it is added.
        buff->cuilian = cuilian;
        fighter.frm->addBuffer(buff, nullptr, true, type);
    });
}

void addLeaderAtt(RoleStateMachine& leader) {
    if (const SkillPtr& skill = leader.frm->leaderSkill) log::guarded([&] { applyLeaderSkill(leader, skill); });
}

}  // namespace velmora
