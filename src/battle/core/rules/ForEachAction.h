#pragma once

#include <concepts>

#include "battle/core/model/FightRoleModel.h"

namespace velmora {

enum class Scan { GoOn, Stop };

/// Logs a special action that cannot be carried out as it is written.
void reportBadAction(const BufferModel& buff, const Error& error);

/// Calls `act(buff, action)` for each buff that the fighter has now with that special action, oldest first. `act` may
/// give a `Scan`. A malformed action is logged and skipped, so that one bad row cannot stall a fight.
template <class Act>
void forEachAction(const FightRoleModel& fighter, BuffSpecialAction code, Act act, int morearg = 0) {
    // Most asks find no buff with the action, which the fighter tells in place.
    if (!fighter.mayHaveAction(code)) return;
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

}  // namespace velmora
