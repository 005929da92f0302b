/*
 * Turns the HP that a fight leaves behind into comma-separated `id_share` text, and such text back
 * into a map. Both builders take their list from FightController. The player's own list goes out
 * as it came and is parsed to find the dead, while the enemies' list is merged into the earlier
 * shares and written anew.
 */
#include "campaign/CarriedHp.h"

#include <fmt/format.h>

#include "battle/scene/FightController.h"
#include "lineup/FightParterModel.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/records/UserHeroVO.h"

namespace velmora {

CarriedHp parseCarriedHp(std::string_view entries) {
    CarriedHp carried;
    // "1002_0" gives id 1002 a share of 0. Empty pieces are dropped beforehand, and an entry
    // without an underscore makes `at(1)` throw.
    for (const std::string& entry : text::withoutEmpty(text::split(text::trim(entries), ','))) {
        const auto parts = text::split(entry, '_');
        carried.set(parseInt(parts.at(0)), parseFloat(parts.at(1)));
    }
    return carried;
}

bool hasFallen(const CarriedHp& carried, int id) {
    // An unlisted id counts as 1, so a unit that was not hurt stays in the line-up.
    return carried.valueOr(id, 1) <= 0;
}

std::string ownHpText() {
    const std::string entries = text::join(FightController::instance().getMyDieHeros(), ",");
    const CarriedHp left = parseCarriedHp(entries);
    FightParterModel& lineUp = FightParterModel::instance();
    for (const Unit& unit : lineUp.selectHeros())
        if (hasFallen(left, unit->heroType)) lineUp.Remove(*unit);
    return " " + entries;
}

std::string enemyHpText(CarriedHp before) {
    // Enemies that this fight does not list keep the share they had in `before`.
    for (const auto& [index, share] : parseCarriedHp(text::join(FightController::instance().getEnemyDieHeros(), ",")))
        before.set(index, share);
    std::vector<std::string> entries;
    for (const auto& [index, share] : before)
        entries.push_back(fmt::format("{}_{}", index, numberText(share)));
    return " " + text::join(entries, ",");
}

}  // namespace velmora
