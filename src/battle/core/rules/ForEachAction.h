#pragma once

#include <concepts>

#include "battle/core/model/FightRoleModel.h"

namespace velmora {

enum class Scan { GoOn, Stop };

/// Logs a special action that cannot be carried out as it is written.
void reportBadAction(const BufferModel& buff, const Error& error);

/// `forEachAction` once the fighter may have a buff with the action.
template <class Act>
void forEachFoundAction(const FightRoleModel& fighter, BuffSpecialAction code, Act& act, int morearg) {
    FoundBuffs found;
    fighter.buffsWithAction(code, found, morearg);
    for (const BuffPtr& buff : found) {
        try {
            if constexpr (std::same_as<decltype(act(*buff, buff->action())), Scan>) {
                if (act(*buff, buff->action()) == Scan::Stop) return;
            } else {
                act(*buff, buff->action());
            }
        } catch (const Error& error) {
            reportBadAction(*buff, error);
        }
    }
}

/// Calls `act(buff, action)` for each buff that the fighter has now with that special action, oldest first. `act` may
/// give a `Scan`. A malformed action is logged and skipped, so that one bad row cannot stall a fight.
template <class Act>
void forEachAction(const FightRoleModel& fighter, BuffSpecialAction code, Act act, int morearg = 0) {
    // Most asks find no buff with the action, which the fighter tells in place, so only this stays with the caller.
    if (fighter.mayHaveAction(code)) forEachFoundAction(fighter, code, act, morearg);
}

}  // namespace velmora
