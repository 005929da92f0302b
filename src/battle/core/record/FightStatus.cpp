/*
 * Builds the status texts in layers: getStatus extends getCurrentStatus, and both describe a
 * fighter through getStStr.
 */
#include "battle/core/record/FightStatus.h"

#include <fmt/format.h>

#include "battle/core/Battle.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/TeamModel.h"
#include "platform/base/Numbers.h"

namespace velmora {

std::string getStStr(const FightRoleModel& fighter) {
    // Halves go to the even tenth: a share of 0.25 gives 2.5, then 2, and ends as 0.2. A living
    // fighter at 0.04 ends up with 0.
    const auto tenths = static_cast<float>(roundHalfEven(static_cast<float>(fighter.hpPrecent() * 10)));
    const std::string share = numberText(tenths / 10);
    if (fighter.cm()) return fmt::format("m_{}_{}", fighter.cm()->id, share);
    if (fighter.hero()) return fmt::format("h_{}_{}", fighter.hero()->heroType, share);
    if (fighter.role()) return fmt::format("r_{}_{}", fighter.weaponClass(), share);
    return {};
}

std::string getCurrentStatus(const RoleStateMachine& actor) {
    std::string status;
    for (const bool isLeft : {true, false}) {
        // A comma follows each fighter, the last one too, so a side with nobody alive is just ";".
        for (const RoleStateMachine* fighter : living(actor.battle.side(isLeft)))
            status += getStStr(*fighter->frm) + ',';
        status += ';';
    }
    return fmt::format("{}{};{};", status, actor.frm->ownTeam->currentMp(), getStStr(*actor.frm));
}

std::string getStatus(const RoleStateMachine& actor, const FightRoleModel& target, const FightSkillModel& skill) {
    return fmt::format("{}{};{}", getCurrentStatus(actor), skill.id(), getStStr(target));
}

}  // namespace velmora
